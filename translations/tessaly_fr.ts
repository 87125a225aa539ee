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
    <name>tessaly::BatchForm</name>
    <message>
        <source>Batch Action</source>
        <translation>Traitement par lot</translation>
    </message>
    <message>
        <source>Carry out the following action on all listed files in the Files Found List...</source>
        <translation>Appliquer l’action suivante à tous les fichiers de la liste...</translation>
    </message>
    <message>
        <source>&amp;Node</source>
        <translation>&amp;Champ</translation>
    </message>
    <message>
        <source>&amp;Set to value</source>
        <translation>&amp;Définir la valeur</translation>
    </message>
    <message>
        <source>&amp;Delete Node</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source> file</source>
        <translation> fichier</translation>
    </message>
    <message>
        <source> files</source>
        <translation> fichiers</translation>
    </message>
    <message>
        <source>Set %1 on %2?</source>
        <translation>Définir %1 dans %2 ?</translation>
    </message>
    <message>
        <source>Delete %1 from %2?</source>
        <translation>Supprimer %1 de %2 ?</translation>
    </message>
    <message>
        <source>Set %1 on %2:</source>
        <translation>Définir %1 dans %2 :</translation>
    </message>
    <message>
        <source>Delete %1 from %2:</source>
        <translation>Supprimer %1 de %2 :</translation>
    </message>
    <message>
        <source>the batch was cancelled</source>
        <translation>le traitement a été annulé</translation>
    </message>
    <message>
        <source>the batch stopped at a failure</source>
        <translation>le traitement s’est arrêté sur une erreur</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 modifiés</translation>
    </message>
    <message>
        <source>%2 left as they were</source>
        <translation>%2 laissés tels quels</translation>
    </message>
    <message>
        <source>%3 failed</source>
        <translation>%3 en échec</translation>
    </message>
    <message>
        <source>%1 not reached: %2</source>
        <translation>%1 non atteints : %2</translation>
    </message>
    <message>
        <source>Failed:</source>
        <translation>En échec :</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>No file was changed.</source>
        <translation>Aucun fichier n’a été modifié.</translation>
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
        <translation>Avec les sous-dossiers ?</translation>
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
        <translation>(mots séparés par des virgules)</translation>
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
    <message>
        <source>Regular expression</source>
        <translation>Expression régulière</translation>
    </message>
</context>
<context>
    <name>tessaly::ControlForm</name>
    <message>
        <source>Tessaly File Properties</source>
        <translation>Tessaly – Propriétés des fichiers</translation>
    </message>
    <message>
        <source>List of files found (%1)</source>
        <translation>Liste des fichiers trouvés (%1)</translation>
    </message>
    <message>
        <source>List of images found</source>
        <translation>Liste des images trouvées</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Select &amp; scan a folder for image files</source>
        <translation>Choisir un dossier et y chercher des images</translation>
    </message>
    <message>
        <source>Save &amp; show previous image in list</source>
        <translation>Enregistrer et afficher l’image précédente de la liste</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save changes made to this file</source>
        <translation>Enregistrer les modifications de ce fichier</translation>
    </message>
    <message>
        <source>Save &amp; show next image in list</source>
        <translation>Enregistrer et afficher l’image suivante de la liste</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Undo ALL changes made to this file</source>
        <translation>Annuler TOUTES les modifications de ce fichier</translation>
    </message>
    <message>
        <source>S&amp;lide Show</source>
        <translation>&amp;Diaporama</translation>
    </message>
    <message>
        <source>Show files listed in a slide-show</source>
        <translation>Montrer les fichiers de la liste en diaporama</translation>
    </message>
    <message>
        <source>&amp;Batch</source>
        <translation>&amp;Lot</translation>
    </message>
    <message>
        <source>Change all files listed</source>
        <translation>Modifier tous les fichiers de la liste</translation>
    </message>
    <message>
        <source>&amp;Keywords</source>
        <translation>&amp;Mots-clés</translation>
    </message>
    <message>
        <source>Load a different keyword list from a file</source>
        <translation>Charger une autre liste de mots-clés depuis un fichier</translation>
    </message>
    <message>
        <source>Your list of favourite keywords</source>
        <translation>Votre liste de mots-clés favoris</translation>
    </message>
    <message>
        <source>File Property Tree</source>
        <translation>Arborescence des propriétés du fichier</translation>
    </message>
    <message>
        <source>Left click to open, right click for properties</source>
        <translation>Clic gauche pour ouvrir, clic droit pour les propriétés</translation>
    </message>
    <message>
        <source>OS Properties</source>
        <translation>Propriétés du fichier</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Objet :</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Ditto</source>
        <translation>Idem</translation>
    </message>
    <message>
        <source>Repeat from previous image</source>
        <translation>Reprendre de l’image précédente</translation>
    </message>
    <message>
        <source>Current Node</source>
        <translation>Propriété choisie</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>The value as a person reads it</source>
        <translation>La valeur sous une forme lisible</translation>
    </message>
    <message>
        <source>Show as Hex?</source>
        <translation>En hexa ?</translation>
    </message>
    <message>
        <source>Translate to hexadecimal code?</source>
        <translation>Convertir en code hexadécimal ?</translation>
    </message>
    <message>
        <source>Value of property selected in tree</source>
        <translation>Valeur de la propriété choisie dans l’arborescence</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name of current file</source>
        <translation>Nom du fichier affiché</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>&amp;Add Node</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Add new node</source>
        <translation>Ajouter une nouvelle propriété</translation>
    </message>
    <message>
        <source>&amp;Delete Node</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>CAUTION: use at own risk!</source>
        <translation>ATTENTION : à vos risques et périls !</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Save &amp;XML</source>
        <translation>Enregistrer en &amp;XML</translation>
    </message>
    <message>
        <source>&amp;Generate Report</source>
        <translation>&amp;Générer un rapport</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Add Property...</source>
        <translation>&amp;Ajouter une propriété...</translation>
    </message>
    <message>
        <source>&amp;Delete Property</source>
        <translation>&amp;Supprimer la propriété</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Keep &amp;Maker Notes?</source>
        <translation>Conserver les notes du &amp;fabricant ?</translation>
    </message>
    <message>
        <source>Keep &amp;Thumbnails?</source>
        <translation>Conserver les &amp;vignettes ?</translation>
    </message>
    <message>
        <source>Keep &amp;Non-standard Exif?</source>
        <translation>Conserver l’Exif &amp;non standard ?</translation>
    </message>
    <message>
        <source>Show Technical &amp;Data?</source>
        <translation>Afficher les données &amp;techniques ?</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>OS &amp;Properties</source>
        <translation>&amp;Propriétés dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>&amp;Next Image</source>
        <translation>Image &amp;suivante</translation>
    </message>
    <message>
        <source>P&amp;revious Image</source>
        <translation>Image &amp;précédente</translation>
    </message>
    <message>
        <source>Show on &amp;Map</source>
        <translation>Voir sur la &amp;carte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Files found</source>
        <translation>Fichiers trouvés</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Keyword list</source>
        <translation>Liste de mots-clés</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Help on the property</source>
        <translation>Aide sur la propriété</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>tessaly::DataType</name>
    <message>
        <source>Undefined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Octet</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Court (16 bits)</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long (32 bits)</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Fraction</translation>
    </message>
    <message>
        <source>Signed Byte</source>
        <translation>Octet signé</translation>
    </message>
    <message>
        <source>Signed Short</source>
        <translation>Court signé</translation>
    </message>
    <message>
        <source>Signed Long</source>
        <translation>Long signé</translation>
    </message>
    <message>
        <source>Signed Rational</source>
        <translation>Fraction signée</translation>
    </message>
    <message>
        <source>Unicode String</source>
        <translation>Texte Unicode</translation>
    </message>
</context>
<context>
    <name>tessaly::HelpForm</name>
    <message>
        <source>Tessaly Help</source>
        <translation>Aide de Tessaly</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Chercher dans l’aide</translation>
    </message>
    <message>
        <source>The pages of the help; a search lists the pages that hold every word</source>
        <translation>Les pages de l’aide ; une recherche liste les pages qui contiennent tous les mots</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
</context>
<context>
    <name>tessaly::NodeAddForm</name>
    <message>
        <source>Node Add</source>
        <translation>Ajouter une propriété</translation>
    </message>
    <message>
        <source>Select the Node to add to the image</source>
        <translation>Choisissez la propriété à ajouter à l’image</translation>
    </message>
    <message>
        <source>&amp;Node</source>
        <translation>&amp;Propriété</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Chercher :</translation>
    </message>
    <message>
        <source>Type part of a property's name to narrow the list</source>
        <translation>Tapez une partie du nom pour restreindre la liste</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>tessaly::NodePanel</name>
    <message>
        <source>The value as a person reads it</source>
        <translation>La valeur sous une forme lisible</translation>
    </message>
    <message>
        <source>Reads as: </source>
        <translation>Se lit : </translation>
    </message>
    <message>
        <source> Required</source>
        <translation> obligatoire</translation>
    </message>
    <message>
        <source> Protected</source>
        <translation> protégé</translation>
    </message>
    <message>
        <source>Click on a node in the property NodeTree to select a value first.</source>
        <translation>Cliquez d’abord sur une propriété de l’arborescence pour choisir une valeur.</translation>
    </message>
    <message>
        <source>Nothing was stored.</source>
        <translation>Rien n’a été enregistré.</translation>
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
<context>
    <name>tessaly::ThumbnailStrip</name>
    <message>
        <source>Filter names</source>
        <translation>Filtrer les noms</translation>
    </message>
    <message>
        <source>Shows in the strip only the files whose name holds this text</source>
        <translation>N’affiche dans le bandeau que les fichiers dont le nom contient ce texte</translation>
    </message>
    <message>
        <source>The listed files; click one to show it</source>
        <translation>Les fichiers de la liste ; cliquez sur l’un d’eux pour l’afficher</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Vignettes</translation>
    </message>
</context>
<context>
    <name>tessaly::ValueEditor</name>
    <message>
        <source>Not rated</source>
        <translation>Sans note</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 étoile</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 étoiles</translation>
    </message>
    <message>
        <source>one of the names in the list, or the stored number</source>
        <translation>l’un des noms de la liste, ou le nombre enregistré</translation>
    </message>
    <message>
        <source>a date and time such as 2024-07-31 18:05:00</source>
        <translation>une date et une heure comme 2024-07-31 18:05:00</translation>
    </message>
    <message>
        <source>a date such as 2024-07-31</source>
        <translation>une date comme 2024-07-31</translation>
    </message>
    <message>
        <source>decimal degrees from 0 to 180, such as 51.5074</source>
        <translation>des degrés décimaux de 0 à 180, comme 51.5074</translation>
    </message>
    <message>
        <source>an exposure time such as 1/250 s, 0.5 s or 2 s</source>
        <translation>un temps de pose comme 1/250 s, 0.5 s ou 2 s</translation>
    </message>
    <message>
        <source>an F-number such as f/7.1 or 8</source>
        <translation>un nombre f comme f/7.1 ou 8</translation>
    </message>
    <message>
        <source>a rating of 0 to 5 stars</source>
        <translation>une note de 0 à 5 étoiles</translation>
    </message>
    <message>
        <source>the value as the raw box shows it</source>
        <translation>la valeur telle que le champ brut la montre</translation>
    </message>
    <message>
        <source>The value by its name; the raw box below shows what the file stores</source>
        <translation>La valeur par son nom ; le champ en dessous montre ce que le fichier enregistre</translation>
    </message>
    <message>
        <source>Date and time on the camera's clock</source>
        <translation>Date et heure de l’horloge de l’appareil</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Decimal degrees; north or south, east or west is the reference property beside it</source>
        <translation>Degrés décimaux ; le nord ou le sud, l’est ou l’ouest figure dans la propriété de référence voisine</translation>
    </message>
    <message>
        <source>1 star; click the rating's last star again to clear it</source>
        <translation>1 étoile ; cliquez encore sur la dernière étoile pour effacer la note</translation>
    </message>
    <message>
        <source>%1 stars; click the rating's last star again to clear it</source>
        <translation>%1 étoiles ; cliquez encore sur la dernière étoile pour effacer la note</translation>
    </message>
    <message>
        <source>Exposure time: pick one or type it (1/250, 0.5 s, 2)</source>
        <translation>Temps de pose : choisissez-le ou tapez-le (1/250, 0.5 s, 2)</translation>
    </message>
    <message>
        <source>F-number: pick one or type it (f/7.1, 7.1)</source>
        <translation>Ouverture : choisissez-la ou tapez-la (f/7.1, 7.1)</translation>
    </message>
</context>
</TS>