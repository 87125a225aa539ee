<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>StartArguments</name>
    <message>
        <source>Not found:</source>
        <translation>Introuvable :</translation>
    </message>
    <message>
        <source>Folders are scanned only when given alone:</source>
        <translation>Les dossiers ne sont parcourus que s’ils sont donnés seuls :</translation>
    </message>
</context>
<context>
    <name>tessaly::AboutForm</name>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>About Tessaly</source>
        <translation>À propos de Tessaly</translation>
    </message>
    <message>
        <source>Views and edits the metadata headers of JPEG files: the Exif properties, the file properties Title, Subject, Keywords and Comments, and the other segments. Sets or deletes one property in many files at once, exports a file's properties as XML, builds reports with XSL stylesheets and shows the pictures as a slide show.</source>
        <translation>Affiche et modifie les métadonnées des fichiers JPEG : les propriétés Exif, les propriétés de fichier Titre, Objet, Mots-clés et Commentaires, et les autres segments. Définit ou supprime une propriété dans de nombreux fichiers à la fois, exporte les propriétés d’un fichier en XML, crée des rapports avec des feuilles de style XSL et montre les images en diaporama.</translation>
    </message>
    <message>
        <source>This program is provided as is, without warranty of any kind. A save rewrites the picture file; keep copies of pictures that matter to you before you change them.</source>
        <translation>Ce programme est fourni tel quel, sans garantie d’aucune sorte. L’enregistrement réécrit le fichier image ; gardez une copie des photos qui vous sont chères avant de les modifier.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système...</translation>
    </message>
</context>
<context>
    <name>tessaly::BrowserCapForm</name>
    <message>
        <source>Select Folder...</source>
        <translation>Choisir un dossier...</translation>
    </message>
    <message>
        <source>Folders / Directories</source>
        <translation>Dossiers / répertoires</translation>
    </message>
    <message>
        <source>Scan Options</source>
        <translation>Options de recherche</translation>
    </message>
    <message>
        <source>Scan Subfolders as well?</source>
        <translation>Parcourir aussi les sous-dossiers ?</translation>
    </message>
    <message>
        <source>Scan Subfolders of selected folder?</source>
        <translation>Parcourir aussi les sous-dossiers du dossier choisi ?</translation>
    </message>
    <message>
        <source>Add files found to list?</source>
        <translation>Ajouter à la liste ?</translation>
    </message>
    <message>
        <source>Add to list of files found (or clear)?</source>
        <translation>Ajouter à la liste des fichiers trouvés (au lieu de la vider) ?</translation>
    </message>
    <message>
        <source>Filename Pattern</source>
        <translation>Modèle de nom</translation>
    </message>
    <message>
        <source>list of file extensions separated by semicolon;</source>
        <translation>liste d’extensions de fichier séparées par des points-virgules ;</translation>
    </message>
    <message>
        <source>Content Filter</source>
        <translation>Filtre de contenu</translation>
    </message>
    <message>
        <source>Containing words</source>
        <translation>Mots contenus</translation>
    </message>
    <message>
        <source>Words to search for, or regular expression</source>
        <translation>Mots à rechercher, ou expression régulière</translation>
    </message>
    <message>
        <source>(separate words with commas)</source>
        <translation>(séparer les mots par des virgules)</translation>
    </message>
    <message>
        <source>Must find ALL words?</source>
        <translation>TOUS les mots ?</translation>
    </message>
    <message>
        <source>File must have all words, or any of them?</source>
        <translation>Le fichier doit-il contenir tous les mots, ou l’un d’eux suffit-il ?</translation>
    </message>
    <message>
        <source>Find whole words only?</source>
        <translation>Mots entiers seulement ?</translation>
    </message>
    <message>
        <source>Look for whole words only or part of word</source>
        <translation>Chercher seulement des mots entiers, ou aussi des parties de mot</translation>
    </message>
    <message>
        <source>Or, if you know how to write regular expressions, then enter your RegExp above and tick this box.</source>
        <translation>Ou saisissez ci-dessus une expression régulière et cochez cette case.</translation>
    </message>
    <message>
        <source>Treat the text above as a Regular Expression</source>
        <translation>Traiter le texte ci-dessus comme une expression régulière</translation>
    </message>
    <message>
        <source>&amp;Select Folder</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tessaly::ProgressForm</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tessaly::SlideShowOptionForm</name>
    <message>
        <source>Slide Show Options</source>
        <translation>Options du diaporama</translation>
    </message>
    <message>
        <source>Full screen?</source>
        <translation>Plein écran ?</translation>
    </message>
    <message>
        <source>Show Slide show full screen or in a window?</source>
        <translation>Afficher le diaporama en plein écran ou dans une fenêtre ?</translation>
    </message>
    <message>
        <source>Resize large images?</source>
        <translation>Réduire les grandes images ?</translation>
    </message>
    <message>
        <source>Resize large images to fit the slide window?</source>
        <translation>Réduire les grandes images à la taille de la fenêtre ?</translation>
    </message>
    <message>
        <source>Show Details?</source>
        <translation>Afficher les détails ?</translation>
    </message>
    <message>
        <source>Show details fo each file as it displays</source>
        <translation>Afficher les détails de chaque fichier pendant qu’il est montré</translation>
    </message>
    <message>
        <source>Seconds/Slide</source>
        <translation>Secondes/image</translation>
    </message>
    <message>
        <source>Number of seconds to show each  image. Enter 0 (zero) for manual control.</source>
        <translation>Nombre de secondes d’affichage de chaque image. Saisissez 0 (zéro) pour avancer à la main.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tessaly::SystemInfoForm</name>
    <message>
        <source>System Information</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the system information to the clipboard</source>
        <translation>Copier les informations système dans le presse-papiers</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>unknown desktop</source>
        <translation>bureau inconnu</translation>
    </message>
    <message>
        <source>Qt platform </source>
        <translation>plateforme Qt </translation>
    </message>
    <message>
        <source>%1: %2 x %3 pixels, %4 dpi</source>
        <translation>%1 : %2 x %3 pixels, %4 ppp</translation>
    </message>
    <message>
        <source>screen</source>
        <translation>écran</translation>
    </message>
    <message>
        <source>, scale %1</source>
        <translation>, échelle %1</translation>
    </message>
    <message>
        <source> (primary)</source>
        <translation> (principal)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source> in all</source>
        <translation> au total</translation>
    </message>
    <message>
        <source> available</source>
        <translation> disponibles</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Noyau</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Qt version</source>
        <translation>Version de Qt</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
</context>
</TS>