<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>StartArguments</name>
    <message>
        <source>Not found:</source>
        <translation>Introuvable&#xa0;:</translation>
    </message>
    <message>
        <source>Folders are scanned only when given alone:</source>
        <translation>Les dossiers ne sont parcourus que s’ils sont donnés seuls&#xa0;:</translation>
    </message>
    <message>
        <source>Usage: tessaly [FILE...]
       tessaly FOLDER

Tessaly views and edits the metadata headers of JPEG files.

Without arguments it asks for a folder to scan. Given files, it lists them
and shows the first one; given one folder, it scans that folder with the
scan options stored from the last run. A name that does not exist is
reported and left out.

  -h, --help  show this text
  --version   show the version
  --          every argument after it is a name
</source>
        <translation>Usage&#xa0;: tessaly [FICHIER...]
        tessaly DOSSIER

Tessaly affiche et modifie les métadonnées des fichiers JPEG.

Sans argument, il demande un dossier à parcourir. Avec des fichiers, il les
liste et affiche le premier&#xa0;; avec un dossier, il le parcourt avec les
options de recherche enregistrées lors de la dernière exécution. Un nom qui
n’existe pas est signalé puis ignoré.

  -h, --help  afficher ce texte
  --version   afficher la version
  --          tout argument qui suit est un nom
</translation>
    </message>
    <message>
        <source>tessaly: unknown option &apos;%1&apos;</source>
        <translation>tessaly&#xa0;: option inconnue «&#xa0;%1&#xa0;»</translation>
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
        <source>Views and edits the metadata headers of JPEG files: the Exif properties, the file properties Title, Subject, Keywords and Comments, and the other segments. Sets or deletes one property in many files at once, exports a file&apos;s properties as XML, builds reports with XSL stylesheets and shows the pictures as a slide show.</source>
        <translation>Affiche et modifie les métadonnées des fichiers JPEG&#xa0;: les propriétés Exif, les propriétés de fichier Titre, Objet, Mots-clés et Commentaires, et les autres segments. Définit ou supprime une propriété dans de nombreux fichiers à la fois, exporte les propriétés d’un fichier en XML, crée des rapports avec des feuilles de style XSL et montre les images en diaporama.</translation>
    </message>
    <message>
        <source>This program is provided as is, without warranty of any kind. A save rewrites the picture file; keep copies of pictures that matter to you before you change them.</source>
        <translation>Ce programme est fourni tel quel, sans garantie d’aucune sorte. L’enregistrement réécrit le fichier image&#xa0;; gardez une copie des photos qui vous sont chères avant de les modifier.</translation>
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
        <source>No file was changed.</source>
        <translation>Aucun fichier n’a été modifié.</translation>
    </message>
    <message>
        <source>Set %1 on 1 file?</source>
        <translation>Définir %1 dans 1 fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Delete %1 from 1 file?</source>
        <translation>Supprimer %1 de 1 fichier&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Set %1 on %n files?</source>
        <translation>
            <numerusform>Définir %1 dans %n fichier&#xa0;?</numerusform>
            <numerusform>Définir %1 dans %n fichiers&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %1 from %n files?</source>
        <translation>
            <numerusform>Supprimer %1 de %n fichier&#xa0;?</numerusform>
            <numerusform>Supprimer %1 de %n fichiers&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Set %1 on 1 file:</source>
        <translation>Définir %1 dans 1 fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Delete %1 from 1 file:</source>
        <translation>Supprimer %1 de 1 fichier&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>Set %1 on %n files:</source>
        <translation>
            <numerusform>Définir %1 dans %n fichier&#xa0;:</numerusform>
            <numerusform>Définir %1 dans %n fichiers&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %1 from %n files:</source>
        <translation>
            <numerusform>Supprimer %1 de %n fichier&#xa0;:</numerusform>
            <numerusform>Supprimer %1 de %n fichiers&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n modifié</numerusform>
            <numerusform>%n modifiés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as they were</source>
        <translation>
            <numerusform>%n laissé tel quel</numerusform>
            <numerusform>%n laissés tels quels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped: not a JPEG file, cannot be read or read-only</source>
        <translation>
            <numerusform>%n ignoré&#xa0;: pas un fichier JPEG, illisible ou en lecture seule</numerusform>
            <numerusform>%n ignorés&#xa0;: pas des fichiers JPEG, illisibles ou en lecture seule</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not reached: the batch was cancelled</source>
        <translation>
            <numerusform>%n non atteint&#xa0;: le traitement a été annulé</numerusform>
            <numerusform>%n non atteints&#xa0;: le traitement a été annulé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not reached: the batch stopped at a failure</source>
        <translation>
            <numerusform>%n non atteint&#xa0;: le traitement s’est arrêté sur un échec</numerusform>
            <numerusform>%n non atteints&#xa0;: le traitement s’est arrêté sur un échec</numerusform>
        </translation>
    </message>
    <message>
        <source>Details names each file and why.</source>
        <translation>Les détails indiquent chaque fichier et la raison.</translation>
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
        <translation>Avec les sous-dossiers&#xa0;?</translation>
    </message>
    <message>
        <source>Scan Subfolders of selected folder?</source>
        <translation>Parcourir aussi les sous-dossiers du dossier choisi&#xa0;?</translation>
    </message>
    <message>
        <source>Add files found to list?</source>
        <translation>Ajouter à la liste&#xa0;?</translation>
    </message>
    <message>
        <source>Add to list of files found (or clear)?</source>
        <translation>Ajouter à la liste des fichiers trouvés (au lieu de la vider)&#xa0;?</translation>
    </message>
    <message>
        <source>Filename Pattern</source>
        <translation>Modèle de nom</translation>
    </message>
    <message>
        <source>list of file extensions separated by semicolon;</source>
        <translation>liste d’extensions de fichier séparées par des points-virgules&#xa0;;</translation>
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
        <translation>TOUS les mots&#xa0;?</translation>
    </message>
    <message>
        <source>File must have all words, or any of them?</source>
        <translation>Le fichier doit-il contenir tous les mots, ou l’un d’eux suffit-il&#xa0;?</translation>
    </message>
    <message>
        <source>Find whole words only?</source>
        <translation>Mots entiers seulement&#xa0;?</translation>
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
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>Undo ALL changes made to this file</source>
        <translation>Annuler TOUTES les modifications de ce fichier</translation>
    </message>
    <message>
        <source>S&amp;lide Show</source>
        <translation>Dia&amp;porama</translation>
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
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Objet&#xa0;:</translation>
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
        <translation>En hexa&#xa0;?</translation>
    </message>
    <message>
        <source>Translate to hexadecimal code?</source>
        <translation>Convertir en code hexadécimal&#xa0;?</translation>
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
        <translation>A&amp;jouter</translation>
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
        <translation>ATTENTION&#xa0;: à vos risques et périls&#xa0;!</translation>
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
        <translation>A&amp;jouter une propriété...</translation>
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
        <translation>Conserver les notes du &amp;fabricant&#xa0;?</translation>
    </message>
    <message>
        <source>Keep &amp;Thumbnails?</source>
        <translation>Conserver les &amp;vignettes&#xa0;?</translation>
    </message>
    <message>
        <source>Keep &amp;Non-standard Exif?</source>
        <translation>Conserver l’Exif &amp;non standard&#xa0;?</translation>
    </message>
    <message>
        <source>Show Technical &amp;Data?</source>
        <translation>Afficher les données &amp;techniques&#xa0;?</translation>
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
        <translation>Propriétés dans le &amp;gestionnaire de fichiers</translation>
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
    <message>
        <source>Authors:</source>
        <translation>Auteurs&#xa0;:</translation>
    </message>
    <message>
        <source>Several authors are separated by ;</source>
        <translation>Séparez plusieurs auteurs par ;</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Droits d’auteur&#xa0;:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Note&#xa0;:</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>tessaly::CurrentFile</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a JPEG file: it does not start with the JPEG start marker.</source>
        <translation>%1 n’est pas un fichier JPEG&#xa0;: il ne commence pas par le marqueur de début JPEG.</translation>
    </message>
    <message>
        <source>%1 has no image data: the file ends, or its header is damaged, before the picture begins. It can be neither shown nor saved.</source>
        <translation>%1 ne contient pas de données d’image&#xa0;: le fichier se termine, ou son en-tête est endommagé, avant le début de l’image. Il ne peut être ni affiché ni enregistré.</translation>
    </message>
    <message>
        <source>the maker note</source>
        <translation>les notes du fabricant</translation>
    </message>
    <message>
        <source>the thumbnail</source>
        <translation>la vignette</translation>
    </message>
    <message>
        <source>the XMP packet</source>
        <translation>le paquet XMP</translation>
    </message>
    <message numerus="yes">
        <source>%n XMP packets</source>
        <translation>
            <numerusform>%n paquet XMP</numerusform>
            <numerusform>%n paquets XMP</numerusform>
        </translation>
    </message>
    <message>
        <source>another FF E1 segment</source>
        <translation>un autre segment FF E1</translation>
    </message>
    <message numerus="yes">
        <source>%n other FF E1 segments</source>
        <translation>
            <numerusform>%n autre segment FF E1</numerusform>
            <numerusform>%n autres segments FF E1</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep Maker Notes</source>
        <translation>«&#xa0;Conserver les notes du fabricant&#xa0;»</translation>
    </message>
    <message>
        <source>Keep Thumbnails</source>
        <translation>«&#xa0;Conserver les vignettes&#xa0;»</translation>
    </message>
    <message>
        <source>Keep Non-standard Exif</source>
        <translation>«&#xa0;Conserver l’Exif non standard&#xa0;»</translation>
    </message>
    <message>
        <source>%1 will be removed because %2 is off</source>
        <comment>one part, one option</comment>
        <translation>L’enregistrement supprimera %1, car l’option %2 est désactivée</translation>
    </message>
    <message>
        <source>%1 will be removed because %2 are off</source>
        <comment>one part, options</comment>
        <translation>L’enregistrement supprimera %1, car les options %2 sont désactivées</translation>
    </message>
    <message>
        <source>%1 will be removed because %2 is off</source>
        <comment>parts, one option</comment>
        <translation>L’enregistrement supprimera %1, car l’option %2 est désactivée</translation>
    </message>
    <message>
        <source>%1 will be removed because %2 are off</source>
        <comment>parts, options</comment>
        <translation>L’enregistrement supprimera %1, car les options %2 sont désactivées</translation>
    </message>
    <message>
        <source>%1 was removed because %2 is off</source>
        <comment>one part, one option</comment>
        <translation>Tessaly a supprimé %1, car l’option %2 est désactivée</translation>
    </message>
    <message>
        <source>%1 was removed because %2 are off</source>
        <comment>one part, options</comment>
        <translation>Tessaly a supprimé %1, car les options %2 sont désactivées</translation>
    </message>
    <message>
        <source>%1 were removed because %2 is off</source>
        <comment>parts, one option</comment>
        <translation>Tessaly a supprimé %1, car l’option %2 est désactivée</translation>
    </message>
    <message>
        <source>%1 were removed because %2 are off</source>
        <comment>parts, options</comment>
        <translation>Tessaly a supprimé %1, car les options %2 sont désactivées</translation>
    </message>
    <message>
        <source>Not shown because %1 are off: %2. The file keeps it all unless you save an edit to it.</source>
        <translation>Non affiché, car les options %1 sont désactivées&#xa0;: %2. Le fichier garde tout tant que vous n’y enregistrez pas de modification.</translation>
    </message>
    <message>
        <source>Not shown because %1 is off: %2. The file keeps it all unless you save an edit to it.</source>
        <translation>Non affiché, car l’option %1 est désactivée&#xa0;: %2. Le fichier garde tout tant que vous n’y enregistrez pas de modification.</translation>
    </message>
    <message>
        <source>Save Changes to file %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Saved %1: %2.</source>
        <translation>%1 enregistré&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Internal XML document corrupt</source>
        <translation>Le document XML interne est corrompu</translation>
    </message>
    <message>
        <source>Save XML File</source>
        <translation>Enregistrer le fichier XML</translation>
    </message>
    <message>
        <source>Saved the XML document as %1</source>
        <translation>Document XML enregistré sous %1</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was loaded: another program wrote it.<byte value="xd"/>
<byte value="xd"/>
Reload it and apply your edits to it again, overwrite it with what is shown here (the other program&apos;s changes are lost), or cancel the save?</source>
        <translation>%1 a été modifié sur le disque depuis son chargement&#xa0;: un autre programme l’a écrit.<byte value="xd"/>
<byte value="xd"/>
Le recharger et y appliquer de nouveau vos modifications, l’écraser avec ce qui est affiché ici (les modifications de l’autre programme sont perdues), ou annuler l’enregistrement&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Reload and Re-apply</source>
        <translation>&amp;Recharger et réappliquer</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>%n of your edits could not be made again: the other program removed the part of the file they were made in.</source>
        <translation>
            <numerusform>%n de vos modifications n’a pas pu être refaite&#xa0;: l’autre programme a supprimé la partie du fichier où elle avait été faite.</numerusform>
            <numerusform>%n de vos modifications n’ont pas pu être refaites&#xa0;: l’autre programme a supprimé la partie du fichier où elles avaient été faites.</numerusform>
        </translation>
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
    <name>tessaly::FilePropertiesPanel</name>
    <message>
        <source>The definitions file has no element %1</source>
        <translation>Le fichier de définitions n’a pas d’élément %1</translation>
    </message>
    <message>
        <source>The text holds a character that cannot be stored</source>
        <translation>Le texte contient un caractère qui ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>Store failed %1</source>
        <translation>Échec de l’enregistrement dans %1</translation>
    </message>
</context>
<context>
    <name>tessaly::FindFiles</name>
    <message>
        <source>Folder not found</source>
        <translation>Dossier introuvable</translation>
    </message>
    <message>
        <source>No files found with search criteria specified.  Click &apos;Find Files&apos; button to try again.</source>
        <translation>Aucun fichier ne correspond aux critères de recherche. Cliquez sur le bouton «&#xa0;Chercher&#xa0;» pour réessayer.</translation>
    </message>
    <message numerus="yes">
        <source>List of files found (%n)</source>
        <translation>
            <numerusform>Liste des fichiers trouvés (%n)</numerusform>
            <numerusform>Liste des fichiers trouvés (%n)</numerusform>
        </translation>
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
        <translation>Les pages de l’aide&#xa0;; une recherche liste les pages qui contiennent tous les mots</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
</context>
<context>
    <name>tessaly::KeywordLoader</name>
    <message>
        <source>Open File</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Lire le fichier</translation>
    </message>
    <message>
        <source>Load Keyword List</source>
        <translation>Charger une liste de mots-clés</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>tessaly::MenuCommands</name>
    <message>
        <source>This photo holds no GPS position (GPS Latitude and GPS Longitude) to show on a map.</source>
        <translation>Cette photo ne contient aucune position GPS (Latitude GPS et Longitude GPS) à afficher sur une carte.</translation>
    </message>
    <message>
        <source>The desktop has no map program or browser to show the position %1, %2.</source>
        <translation>Le bureau n’a ni programme de cartes ni navigateur pour afficher la position %1, %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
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
        <translation>&amp;Chercher&#xa0;:</translation>
    </message>
    <message>
        <source>Type part of a property&apos;s name to narrow the list</source>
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
    <name>tessaly::NodeEditCommands</name>
    <message>
        <source>its 1 property</source>
        <translation>son unique propriété</translation>
    </message>
    <message numerus="yes">
        <source>its %n properties</source>
        <translation>
            <numerusform>sa %n propriété</numerusform>
            <numerusform>ses %n propriétés</numerusform>
        </translation>
    </message>
    <message>
        <source>the maker note</source>
        <extracomment>What a removed directory holds, after &quot;with&quot; in &quot;%1 with %2&quot;.</extracomment>
        <translation>les notes du fabricant</translation>
    </message>
    <message>
        <source>the thumbnail</source>
        <extracomment>What a removed directory holds, after &quot;with&quot; in &quot;%1 with %2&quot;.</extracomment>
        <translation>la vignette</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%1 avec %2</translation>
    </message>
    <message>
        <source>the entry %1</source>
        <translation>l’entrée %1</translation>
    </message>
    <message>
        <source>Delete %1?<byte value="xd"/>
This removes %2.</source>
        <translation>Supprimer %1&#xa0;?<byte value="xd"/>
Cela supprime %2.</translation>
    </message>
    <message>
        <source>The camera maker&apos;s own data cannot be made again once the file is saved.</source>
        <translation>Une fois le fichier enregistré, les données propres au fabricant de l’appareil ne peuvent plus être recréées.</translation>
    </message>
    <message>
        <source>Edit &gt; Undo brings it back until the file is saved.</source>
        <translation>Tant que le fichier n’est pas enregistré, Édition &gt; Annuler revient en arrière.</translation>
    </message>
    <message>
        <source>the maker note</source>
        <comment>removed itself</comment>
        <extracomment>What the deletion removes, as the object of &quot;This removes %2.&quot;</extracomment>
        <translation>les notes du fabricant</translation>
    </message>
    <message>
        <source>the thumbnail</source>
        <comment>removed itself</comment>
        <extracomment>What the deletion removes, as the object of &quot;This removes %2.&quot;</extracomment>
        <translation>la vignette</translation>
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
        <translation>Se lit&#xa0;: </translation>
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
    <message>
        <source>Unexpected error - Node &apos;%1&apos; not found. Please reload the file.</source>
        <translation>Erreur inattendue&#xa0;: propriété «&#xa0;%1&#xa0;» introuvable. Veuillez recharger le fichier.</translation>
    </message>
    <message>
        <source>The thumbnail&apos;s bytes are no picture that can be shown</source>
        <translation>Les octets de la vignette ne forment pas une image affichable</translation>
    </message>
    <message>
        <source>Invalid thumbnail</source>
        <translation>Vignette non valide</translation>
    </message>
</context>
<context>
    <name>tessaly::PeopleMessages</name>
    <message>
        <source>Permission denied</source>
        <translation>Permission non accordée</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce type</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>N’est pas un dossier</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d’entrée/sortie</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Aucun espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota d’espace disque dépassé</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers accessible en lecture seulement</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Périphérique ou ressource occupé</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>Save a copy elsewhere, or change its permissions.</source>
        <translation>Enregistrez une copie ailleurs, ou modifiez les droits d’accès du fichier.</translation>
    </message>
    <message>
        <source>it is not a JPEG file</source>
        <translation>ce n’est pas un fichier JPEG</translation>
    </message>
    <message>
        <source>It may be another kind of picture with a .jpg name; open it in a picture program and save it as JPEG.</source>
        <translation>C’est peut-être une autre sorte d’image portant un nom en .jpg&#xa0;; ouvrez-la dans un logiciel d’image et enregistrez-la en JPEG.</translation>
    </message>
    <message>
        <source>its picture data is missing or damaged</source>
        <translation>ses données d’image manquent ou sont endommagées</translation>
    </message>
    <message>
        <source>The file can be viewed in the tree, but a save could not copy its picture; keep the file as it is.</source>
        <translation>Le fichier peut être consulté dans l’arborescence, mais un enregistrement ne pourrait pas copier son image&#xa0;; laissez le fichier tel quel.</translation>
    </message>
    <message>
        <source>another program changed it after Tessaly read it</source>
        <translation>un autre programme l’a modifié après que Tessaly l’a lu</translation>
    </message>
    <message>
        <source>Press Reset to read it again, then make your edits once more.</source>
        <translation>Cliquez sur «&#xa0;Réinitialiser&#xa0;» pour le relire, puis refaites vos modifications.</translation>
    </message>
    <message>
        <source>another save of it has not finished</source>
        <translation>un autre enregistrement de ce fichier n’est pas terminé</translation>
    </message>
    <message>
        <source>Wait a moment, then save again.</source>
        <translation>Attendez un instant, puis enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>its folder cannot be written to</source>
        <translation>son dossier n’accepte pas l’écriture</translation>
    </message>
    <message>
        <source>Check the permissions of the folder, or save a copy elsewhere.</source>
        <translation>Vérifiez les droits d’accès du dossier, ou enregistrez une copie ailleurs.</translation>
    </message>
    <message>
        <source>another program changed it while Tessaly opened it</source>
        <translation>un autre programme l’a modifié pendant que Tessaly l’ouvrait</translation>
    </message>
    <message>
        <source>it has other names (hard links) that would keep the old photo</source>
        <translation>il a d’autres noms (liens physiques) qui garderaient l’ancienne photo</translation>
    </message>
    <message>
        <source>Nothing was written. Edit a copy, or remove the other names first.</source>
        <translation>Rien n’a été écrit. Modifiez une copie, ou supprimez d’abord les autres noms.</translation>
    </message>
    <message>
        <source>it is not a regular file but a device or a pipe</source>
        <translation>ce n’est pas un fichier ordinaire mais un périphérique ou un tube</translation>
    </message>
    <message>
        <source>Choose a photo file.</source>
        <translation>Choisissez un fichier photo.</translation>
    </message>
    <message>
        <source>of an error of the system (%1)</source>
        <translation>le système a signalé une erreur (%1)</translation>
    </message>
    <message>
        <source>Tessaly could not save %1 because %2.</source>
        <translation>Tessaly n’a pas pu enregistrer %1, car %2.</translation>
    </message>
    <message>
        <source>Tessaly could not read %1 because %2.</source>
        <translation>Tessaly n’a pas pu lire %1, car %2.</translation>
    </message>
    <message>
        <source>the system refused access to it or to its folder</source>
        <translation>le système a refusé l’accès au fichier ou à son dossier</translation>
    </message>
    <message>
        <source>Check the permissions of the file and of its folder.</source>
        <translation>Vérifiez les droits d’accès du fichier et de son dossier.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>Make room on the disk, then try again.</source>
        <translation>Libérez de la place sur le disque, puis réessayez.</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>votre quota de disque est épuisé</translation>
    </message>
    <message>
        <source>its disk is read-only</source>
        <translation>son disque est en lecture seule</translation>
    </message>
    <message>
        <source>Save a copy on another disk.</source>
        <translation>Enregistrez une copie sur un autre disque.</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>le fichier n’existe plus</translation>
    </message>
    <message>
        <source>Search for the files again.</source>
        <translation>Relancez la recherche des fichiers.</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>le disque n’a pas pu être lu ou écrit</translation>
    </message>
    <message>
        <source>Check the disk, then try again.</source>
        <translation>Vérifiez le disque, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>tessaly::Picture</name>
    <message>
        <source>File not found:</source>
        <translation>Fichier introuvable&#xa0;:</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Image non valide</translation>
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
    <name>tessaly::PropertyTree</name>
    <message>
        <source>Internal JpegXml document error</source>
        <translation>Erreur dans le document JpegXml interne</translation>
    </message>
    <message>
        <source>The tree has no node with the key %1</source>
        <translation>L’arborescence n’a aucun nœud de clé %1</translation>
    </message>
    <message>
        <source>The key %1 is not unique in the tree</source>
        <translation>La clé %1 n’est pas unique dans l’arborescence</translation>
    </message>
    <message>
        <source>Unexpected error - Load leaf %1 failed</source>
        <translation>Erreur inattendue&#xa0;: impossible de charger %1 dans l’arborescence</translation>
    </message>
</context>
<context>
    <name>tessaly::RefusalTexts</name>
    <message>
        <source>This node is Required - it can&apos;t be deleted.</source>
        <translation>Cette propriété est obligatoire&#xa0;: elle ne peut pas être supprimée.</translation>
    </message>
    <message>
        <source>This node is Required - its value can&apos;t be set.</source>
        <translation>Cette propriété est obligatoire&#xa0;: sa valeur ne peut pas être définie.</translation>
    </message>
    <message>
        <source>I don&apos;t know what type of data this node requires - can&apos;t set its value.</source>
        <translation>Le type de données de cette propriété est inconnu&#xa0;: sa valeur ne peut pas être définie.</translation>
    </message>
    <message>
        <source>This node holds other nodes - its value can&apos;t be set, only the values of the nodes inside it.</source>
        <translation>Cette propriété en contient d’autres&#xa0;: on ne peut pas définir sa valeur, seulement celles des propriétés qu’elle contient.</translation>
    </message>
    <message>
        <source>an even number of hexadecimal digits (0-9, A-F), two for each byte</source>
        <translation>un nombre pair de chiffres hexadécimaux (0-9, A-F), deux par octet</translation>
    </message>
    <message>
        <source>text without zero characters</source>
        <translation>un texte sans caractère nul</translation>
    </message>
    <message>
        <source>a whole number from 0 to 65535 (several separated by commas)</source>
        <translation>un nombre entier de 0 à 65535 (plusieurs séparés par des virgules)</translation>
    </message>
    <message>
        <source>a whole number from 0 to 4294967295 (several separated by commas)</source>
        <translation>un nombre entier de 0 à 4294967295 (plusieurs séparés par des virgules)</translation>
    </message>
    <message>
        <source>a fraction n/d of two whole numbers from 0 to 4294967295, such as 1/250 (several separated by commas)</source>
        <translation>une fraction n/d de deux nombres entiers de 0 à 4294967295, comme 1/250 (plusieurs séparées par des virgules)</translation>
    </message>
    <message>
        <source>a date and time &quot;YYYY:MM:DD HH:MM:SS&quot;, such as 2024:06:30 14:05:09</source>
        <translation>une date et une heure «&#xa0;AAAA:MM:JJ HH:MM:SS&#xa0;», comme 2024:06:30 14:05:09</translation>
    </message>
    <message>
        <source>a date &quot;YYYY:MM:DD&quot;, such as 2024:06:30</source>
        <translation>une date «&#xa0;AAAA:MM:JJ&#xa0;», comme 2024:06:30</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a value this property can hold.<byte value="xd"/>
Expected %3.</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n’est pas une valeur que cette propriété peut prendre.<byte value="xd"/>
Valeur attendue&#xa0;: %3.</translation>
    </message>
</context>
<context>
    <name>tessaly::ReportCommand</name>
    <message>
        <source>Open Report</source>
        <translation>Ouvrir un rapport</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>tessaly::ReportContexts</name>
    <message>
        <source>Exif write failed</source>
        <translation>Échec de l’écriture des données Exif</translation>
    </message>
    <message>
        <source>Exif Offset Calculation failed</source>
        <translation>Échec du calcul des décalages Exif</translation>
    </message>
    <message>
        <source>Exif section - calculate data length</source>
        <translation>Section Exif&#xa0;: calcul de la longueur des données</translation>
    </message>
    <message>
        <source>Temp file write failed</source>
        <translation>Échec de l’écriture du fichier temporaire</translation>
    </message>
    <message>
        <source>Temp file write integer</source>
        <translation>Fichier temporaire&#xa0;: impossible d’écrire l’entier</translation>
    </message>
    <message>
        <source>Temp file write long</source>
        <translation>Fichier temporaire&#xa0;: impossible d’écrire la valeur longue</translation>
    </message>
    <message>
        <source>Temp file write string</source>
        <translation>Fichier temporaire&#xa0;: impossible d’écrire le texte</translation>
    </message>
    <message>
        <source>Write to</source>
        <translation>Écriture dans</translation>
    </message>
    <message>
        <source>Create node failed</source>
        <translation>Échec de la création de la propriété&#xa0;:</translation>
    </message>
    <message>
        <source>Checking file contents</source>
        <translation>Vérification du contenu des fichiers</translation>
    </message>
    <message>
        <source>Transform XML</source>
        <translation>Transformation XML</translation>
    </message>
    <message>
        <source>Create file</source>
        <translation>Création du fichier</translation>
    </message>
    <message>
        <source>Write file</source>
        <translation>Écriture du fichier</translation>
    </message>
</context>
<context>
    <name>tessaly::ShellVerbs</name>
    <message>
        <source>The desktop has no program set up to open this kind of file.</source>
        <translation>Le bureau n’a aucun programme configuré pour ouvrir ce type de fichier.</translation>
    </message>
    <message>
        <source>OS Properties needs a file manager that shows the properties of files (the desktop service org.freedesktop.FileManager1), and none is available on this desktop.</source>
        <translation>«&#xa0;Propriétés dans le gestionnaire de fichiers&#xa0;» a besoin d’un gestionnaire de fichiers qui affiche les propriétés des fichiers (le service de bureau org.freedesktop.FileManager1), et aucun n’est disponible sur ce bureau.</translation>
    </message>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Impossible d’afficher le sommaire de l’aide. Aucune aide n’est associée à ce projet.</translation>
    </message>
    <message>
        <source>The desktop&apos;s browser could not be started to show %1</source>
        <translation>Le navigateur du bureau n’a pas pu être lancé pour afficher %1</translation>
    </message>
</context>
<context>
    <name>tessaly::SlideDetails</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>the photo&apos;s title in quotes</comment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>tessaly::SlideForm</name>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>There are no pictures to show.</source>
        <translation>Il n’y a aucune image à afficher.</translation>
    </message>
    <message>
        <source>(paused)</source>
        <translation>(en pause)</translation>
    </message>
    <message>
        <source>Press ESC or click the image to exit show,
left/right arrow to skip slides,
space to pause/unpause.</source>
        <translation>Échap ou un clic sur l’image quitte le diaporama,
flèche gauche/droite pour changer d’image,
Espace pour mettre en pause ou reprendre.</translation>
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
        <translation>Plein écran&#xa0;?</translation>
    </message>
    <message>
        <source>Show Slide show full screen or in a window?</source>
        <translation>Afficher le diaporama en plein écran ou dans une fenêtre&#xa0;?</translation>
    </message>
    <message>
        <source>Resize large images?</source>
        <translation>Réduire les grandes images&#xa0;?</translation>
    </message>
    <message>
        <source>Resize large images to fit the slide window?</source>
        <translation>Réduire les grandes images à la taille de la fenêtre&#xa0;?</translation>
    </message>
    <message>
        <source>Show Details?</source>
        <translation>Afficher les détails&#xa0;?</translation>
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
    <name>tessaly::SpokenList</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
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
        <translation>%1&#xa0;: %2 x %3 pixels, %4 ppp</translation>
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
        <translation>Les fichiers de la liste&#xa0;; cliquez sur l’un d’eux pour l’afficher</translation>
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
        <source>decimal degrees from 0 to %1, such as 51.5074</source>
        <translation>des degrés décimaux de 0 à %1, comme 51.5074</translation>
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
        <translation>La valeur par son nom&#xa0;; le champ en dessous montre ce que le fichier enregistre</translation>
    </message>
    <message>
        <source>Date and time on the camera&apos;s clock</source>
        <translation>Date et heure de l’horloge de l’appareil</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Decimal degrees; north or south, east or west is the reference property beside it</source>
        <translation>Degrés décimaux&#xa0;; le nord ou le sud, l’est ou l’ouest figure dans la propriété de référence voisine</translation>
    </message>
    <message>
        <source>1 star; click the rating&apos;s last star again to clear it</source>
        <translation>1 étoile&#xa0;; cliquez encore sur la dernière étoile pour effacer la note</translation>
    </message>
    <message>
        <source>%1 stars; click the rating&apos;s last star again to clear it</source>
        <translation>%1 étoiles&#xa0;; cliquez encore sur la dernière étoile pour effacer la note</translation>
    </message>
    <message>
        <source>Exposure time: pick one or type it (1/250, 0.5 s, 2)</source>
        <translation>Temps de pose&#xa0;: choisissez-le ou tapez-le (1/250, 0.5 s, 2)</translation>
    </message>
    <message>
        <source>F-number: pick one or type it (f/7.1, 7.1)</source>
        <translation>Ouverture&#xa0;: choisissez-la ou tapez-la (f/7.1, 7.1)</translation>
    </message>
</context>
</TS>
