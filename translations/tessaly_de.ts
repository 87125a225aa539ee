<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>StartArguments</name>
    <message>
        <source>Not found:</source>
        <translation>Nicht gefunden:</translation>
    </message>
    <message>
        <source>Folders are scanned only when given alone:</source>
        <translation>Ordner werden nur durchsucht, wenn sie allein angegeben sind:</translation>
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
        <translation>Über Tessaly</translation>
    </message>
    <message>
        <source>Views and edits the metadata headers of JPEG files: the Exif properties, the file properties Title, Subject, Keywords and Comments, and the other segments. Sets or deletes one property in many files at once, exports a file's properties as XML, builds reports with XSL stylesheets and shows the pictures as a slide show.</source>
        <translation>Zeigt und bearbeitet die Metadaten von JPEG-Dateien: die Exif-Eigenschaften, die Dateieigenschaften Titel, Betreff, Stichwörter und Kommentare sowie die übrigen Segmente. Setzt oder löscht eine Eigenschaft in vielen Dateien auf einmal, exportiert die Eigenschaften einer Datei als XML, erstellt Berichte mit XSL-Stylesheets und zeigt die Bilder als Diashow.</translation>
    </message>
    <message>
        <source>This program is provided as is, without warranty of any kind. A save rewrites the picture file; keep copies of pictures that matter to you before you change them.</source>
        <translation>Dieses Programm wird ohne jede Gewährleistung bereitgestellt, so wie es ist. Beim Speichern wird die Bilddatei neu geschrieben; legen Sie von Bildern, die Ihnen wichtig sind, Kopien an, bevor Sie sie ändern.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
</context>
<context>
    <name>tessaly::BatchForm</name>
    <message>
        <source>Batch Action</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Carry out the following action on all listed files in the Files Found List...</source>
        <translation>Folgende Aktion auf alle Dateien der Liste anwenden ...</translation>
    </message>
    <message>
        <source>&amp;Node</source>
        <translation>&amp;Angabe</translation>
    </message>
    <message>
        <source>&amp;Set to value</source>
        <translation>Wert &amp;setzen</translation>
    </message>
    <message>
        <source>&amp;Delete Node</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source> file</source>
        <translation> Datei</translation>
    </message>
    <message>
        <source> files</source>
        <translation> Dateien</translation>
    </message>
    <message>
        <source>Set %1 on %2?</source>
        <translation>%1 in %2 setzen?</translation>
    </message>
    <message>
        <source>Delete %1 from %2?</source>
        <translation>%1 aus %2 löschen?</translation>
    </message>
    <message>
        <source>Set %1 on %2:</source>
        <translation>%1 in %2 setzen:</translation>
    </message>
    <message>
        <source>Delete %1 from %2:</source>
        <translation>%1 aus %2 löschen:</translation>
    </message>
    <message>
        <source>the batch was cancelled</source>
        <translation>die Stapelverarbeitung wurde abgebrochen</translation>
    </message>
    <message>
        <source>the batch stopped at a failure</source>
        <translation>die Stapelverarbeitung hielt bei einem Fehler an</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 geändert</translation>
    </message>
    <message>
        <source>%2 left as they were</source>
        <translation>%2 unverändert gelassen</translation>
    </message>
    <message>
        <source>%3 failed</source>
        <translation>%3 fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 not reached: %2</source>
        <translation>%1 nicht erreicht: %2</translation>
    </message>
    <message>
        <source>Failed:</source>
        <translation>Fehlgeschlagen:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>No file was changed.</source>
        <translation>Keine Datei wurde geändert.</translation>
    </message>
</context>
<context>
    <name>tessaly::BrowserCapForm</name>
    <message>
        <source>Select Folder...</source>
        <translation>Ordner wählen...</translation>
    </message>
    <message>
        <source>Folders / Directories</source>
        <translation>Ordner / Verzeichnisse</translation>
    </message>
    <message>
        <source>Scan Options</source>
        <translation>Suchoptionen</translation>
    </message>
    <message>
        <source>Scan Subfolders as well?</source>
        <translation>Unterordner durchsuchen?</translation>
    </message>
    <message>
        <source>Scan Subfolders of selected folder?</source>
        <translation>Auch die Unterordner des gewählten Ordners durchsuchen?</translation>
    </message>
    <message>
        <source>Add files found to list?</source>
        <translation>Zur Liste hinzufügen?</translation>
    </message>
    <message>
        <source>Add to list of files found (or clear)?</source>
        <translation>Zur Liste der gefundenen Dateien hinzufügen (statt sie zu leeren)?</translation>
    </message>
    <message>
        <source>Filename Pattern</source>
        <translation>Namensmuster</translation>
    </message>
    <message>
        <source>list of file extensions separated by semicolon;</source>
        <translation>Liste von Dateiendungen, durch Semikolon getrennt;</translation>
    </message>
    <message>
        <source>Content Filter</source>
        <translation>Inhaltsfilter</translation>
    </message>
    <message>
        <source>Containing words</source>
        <translation>Suchbegriffe</translation>
    </message>
    <message>
        <source>Words to search for, or regular expression</source>
        <translation>Zu suchende Wörter oder regulärer Ausdruck</translation>
    </message>
    <message>
        <source>(separate words with commas)</source>
        <translation>(Wörter durch Kommas trennen)</translation>
    </message>
    <message>
        <source>Must find ALL words?</source>
        <translation>ALLE Wörter nötig?</translation>
    </message>
    <message>
        <source>File must have all words, or any of them?</source>
        <translation>Muss die Datei alle Wörter enthalten oder genügt eines davon?</translation>
    </message>
    <message>
        <source>Find whole words only?</source>
        <translation>Nur ganze Wörter?</translation>
    </message>
    <message>
        <source>Look for whole words only or part of word</source>
        <translation>Nur nach ganzen Wörtern suchen oder auch nach Wortteilen</translation>
    </message>
    <message>
        <source>Or, if you know how to write regular expressions, then enter your RegExp above and tick this box.</source>
        <translation>Oder geben Sie oben einen regulären Ausdruck ein und setzen Sie hier den Haken.</translation>
    </message>
    <message>
        <source>Treat the text above as a Regular Expression</source>
        <translation>Den Text oben als regulären Ausdruck behandeln</translation>
    </message>
    <message>
        <source>&amp;Select Folder</source>
        <translation>Ordner &amp;wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
</context>
<context>
    <name>tessaly::ControlForm</name>
    <message>
        <source>Tessaly File Properties</source>
        <translation>Tessaly – Dateieigenschaften</translation>
    </message>
    <message>
        <source>List of files found (%1)</source>
        <translation>Liste der gefundenen Dateien (%1)</translation>
    </message>
    <message>
        <source>List of images found</source>
        <translation>Liste der gefundenen Bilder</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Select &amp; scan a folder for image files</source>
        <translation>Einen Ordner wählen und nach Bildern durchsuchen</translation>
    </message>
    <message>
        <source>Save &amp; show previous image in list</source>
        <translation>Speichern und vorheriges Bild der Liste zeigen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save changes made to this file</source>
        <translation>Änderungen an dieser Datei speichern</translation>
    </message>
    <message>
        <source>Save &amp; show next image in list</source>
        <translation>Speichern und nächstes Bild der Liste zeigen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Undo ALL changes made to this file</source>
        <translation>ALLE Änderungen an dieser Datei zurücknehmen</translation>
    </message>
    <message>
        <source>S&amp;lide Show</source>
        <translation>&amp;Diashow</translation>
    </message>
    <message>
        <source>Show files listed in a slide-show</source>
        <translation>Die aufgelisteten Dateien als Diashow zeigen</translation>
    </message>
    <message>
        <source>&amp;Batch</source>
        <translation>S&amp;tapel</translation>
    </message>
    <message>
        <source>Change all files listed</source>
        <translation>Alle aufgelisteten Dateien ändern</translation>
    </message>
    <message>
        <source>&amp;Keywords</source>
        <translation>Stich&amp;wörter</translation>
    </message>
    <message>
        <source>Load a different keyword list from a file</source>
        <translation>Eine andere Stichwortliste aus einer Datei laden</translation>
    </message>
    <message>
        <source>Your list of favourite keywords</source>
        <translation>Ihre Liste bevorzugter Stichwörter</translation>
    </message>
    <message>
        <source>File Property Tree</source>
        <translation>Baum der Dateieigenschaften</translation>
    </message>
    <message>
        <source>Left click to open, right click for properties</source>
        <translation>Linksklick öffnet, Rechtsklick zeigt die Eigenschaften</translation>
    </message>
    <message>
        <source>OS Properties</source>
        <translation>Dateieigenschaften</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichworte</translation>
    </message>
    <message>
        <source>Ditto</source>
        <translation>Dito</translation>
    </message>
    <message>
        <source>Repeat from previous image</source>
        <translation>Vom vorherigen Bild übernehmen</translation>
    </message>
    <message>
        <source>Current Node</source>
        <translation>Aktuelle Eigenschaft</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>The value as a person reads it</source>
        <translation>Der Wert in lesbarer Form</translation>
    </message>
    <message>
        <source>Show as Hex?</source>
        <translation>Als Hex?</translation>
    </message>
    <message>
        <source>Translate to hexadecimal code?</source>
        <translation>In hexadezimale Schreibweise umwandeln?</translation>
    </message>
    <message>
        <source>Value of property selected in tree</source>
        <translation>Wert der im Baum gewählten Eigenschaft</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name of current file</source>
        <translation>Name der aktuellen Datei</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>&amp;Add Node</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Add new node</source>
        <translation>Neue Eigenschaft hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete Node</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>CAUTION: use at own risk!</source>
        <translation>ACHTUNG: auf eigene Gefahr!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Save &amp;XML</source>
        <translation>Als &amp;XML speichern</translation>
    </message>
    <message>
        <source>&amp;Generate Report</source>
        <translation>&amp;Bericht erstellen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Add Property...</source>
        <translation>Eigenschaft &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Delete Property</source>
        <translation>Eigenschaft &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Keep &amp;Maker Notes?</source>
        <translation>&amp;Herstellerdaten behalten?</translation>
    </message>
    <message>
        <source>Keep &amp;Thumbnails?</source>
        <translation>&amp;Vorschaubilder behalten?</translation>
    </message>
    <message>
        <source>Keep &amp;Non-standard Exif?</source>
        <translation>&amp;Nicht-Standard-Exif behalten?</translation>
    </message>
    <message>
        <source>Show Technical &amp;Data?</source>
        <translation>&amp;Technische Daten zeigen?</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>B&amp;ild</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>OS &amp;Properties</source>
        <translation>&amp;Eigenschaften im Dateimanager</translation>
    </message>
    <message>
        <source>&amp;Next Image</source>
        <translation>&amp;Nächstes Bild</translation>
    </message>
    <message>
        <source>P&amp;revious Image</source>
        <translation>&amp;Vorheriges Bild</translation>
    </message>
    <message>
        <source>Show on &amp;Map</source>
        <translation>Auf der &amp;Karte zeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Tessaly</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Files found</source>
        <translation>Gefundene Dateien</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Keyword list</source>
        <translation>Stichwortliste</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Help on the property</source>
        <translation>Hilfe zur Eigenschaft</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>tessaly::DataType</name>
    <message>
        <source>Undefined</source>
        <translation>Undefiniert</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Short (16 Bit)</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long (32 Bit)</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Bruch</translation>
    </message>
    <message>
        <source>Signed Byte</source>
        <translation>Byte mit Vorzeichen</translation>
    </message>
    <message>
        <source>Signed Short</source>
        <translation>Short mit Vorzeichen</translation>
    </message>
    <message>
        <source>Signed Long</source>
        <translation>Long mit Vorzeichen</translation>
    </message>
    <message>
        <source>Signed Rational</source>
        <translation>Bruch mit Vorzeichen</translation>
    </message>
    <message>
        <source>Unicode String</source>
        <translation>Unicode-Text</translation>
    </message>
</context>
<context>
    <name>tessaly::HelpForm</name>
    <message>
        <source>Tessaly Help</source>
        <translation>Tessaly-Hilfe</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Hilfe durchsuchen</translation>
    </message>
    <message>
        <source>The pages of the help; a search lists the pages that hold every word</source>
        <translation>Die Seiten der Hilfe; eine Suche listet die Seiten, die jedes Wort enthalten</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>tessaly::NodeAddForm</name>
    <message>
        <source>Node Add</source>
        <translation>Eigenschaft hinzufügen</translation>
    </message>
    <message>
        <source>Select the Node to add to the image</source>
        <translation>Wählen Sie die Eigenschaft, die das Bild erhalten soll</translation>
    </message>
    <message>
        <source>&amp;Node</source>
        <translation>&amp;Eigenschaft</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Type part of a property's name to narrow the list</source>
        <translation>Einen Teil des Namens eingeben, um die Liste einzugrenzen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>tessaly::NodePanel</name>
    <message>
        <source>The value as a person reads it</source>
        <translation>Der Wert in lesbarer Form</translation>
    </message>
    <message>
        <source>Reads as: </source>
        <translation>Gelesen: </translation>
    </message>
    <message>
        <source> Required</source>
        <translation> erforderlich</translation>
    </message>
    <message>
        <source> Protected</source>
        <translation> geschützt</translation>
    </message>
    <message>
        <source>Click on a node in the property NodeTree to select a value first.</source>
        <translation>Klicken Sie zuerst im Eigenschaftenbaum auf eine Eigenschaft, um einen Wert zu wählen.</translation>
    </message>
    <message>
        <source>Nothing was stored.</source>
        <translation>Es wurde nichts gespeichert.</translation>
    </message>
</context>
<context>
    <name>tessaly::ProgressForm</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tessaly::SlideShowOptionForm</name>
    <message>
        <source>Slide Show Options</source>
        <translation>Diashow-Optionen</translation>
    </message>
    <message>
        <source>Full screen?</source>
        <translation>Vollbild?</translation>
    </message>
    <message>
        <source>Show Slide show full screen or in a window?</source>
        <translation>Diashow im Vollbild oder in einem Fenster zeigen?</translation>
    </message>
    <message>
        <source>Resize large images?</source>
        <translation>Große Bilder einpassen?</translation>
    </message>
    <message>
        <source>Resize large images to fit the slide window?</source>
        <translation>Große Bilder so verkleinern, dass sie ins Fenster passen?</translation>
    </message>
    <message>
        <source>Show Details?</source>
        <translation>Details zeigen?</translation>
    </message>
    <message>
        <source>Show details fo each file as it displays</source>
        <translation>Zu jedem Bild beim Anzeigen Details einblenden</translation>
    </message>
    <message>
        <source>Seconds/Slide</source>
        <translation>Sekunden/Bild</translation>
    </message>
    <message>
        <source>Number of seconds to show each  image. Enter 0 (zero) for manual control.</source>
        <translation>Wie viele Sekunden jedes Bild gezeigt wird. 0 (null) heißt: von Hand weiterschalten.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tessaly::SystemInfoForm</name>
    <message>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the system information to the clipboard</source>
        <translation>Die Systeminformationen in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>unknown desktop</source>
        <translation>unbekannte Arbeitsumgebung</translation>
    </message>
    <message>
        <source>Qt platform </source>
        <translation>Qt-Plattform </translation>
    </message>
    <message>
        <source>%1: %2 x %3 pixels, %4 dpi</source>
        <translation>%1: %2 x %3 Pixel, %4 dpi</translation>
    </message>
    <message>
        <source>screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>, scale %1</source>
        <translation>, Skalierung %1</translation>
    </message>
    <message>
        <source> (primary)</source>
        <translation> (Hauptbildschirm)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source> in all</source>
        <translation> insgesamt</translation>
    </message>
    <message>
        <source> available</source>
        <translation> verfügbar</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Kernel</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Arbeitsumgebung</translation>
    </message>
    <message>
        <source>Qt version</source>
        <translation>Qt-Version</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>tessaly::ThumbnailStrip</name>
    <message>
        <source>Filter names</source>
        <translation>Namen filtern</translation>
    </message>
    <message>
        <source>Shows in the strip only the files whose name holds this text</source>
        <translation>Zeigt im Streifen nur die Dateien, deren Name diesen Text enthält</translation>
    </message>
    <message>
        <source>The listed files; click one to show it</source>
        <translation>Die aufgelisteten Dateien; ein Klick zeigt eine an</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniaturen</translation>
    </message>
</context>
<context>
    <name>tessaly::ValueEditor</name>
    <message>
        <source>Not rated</source>
        <translation>Nicht bewertet</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 Stern</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 Sterne</translation>
    </message>
    <message>
        <source>one of the names in the list, or the stored number</source>
        <translation>einer der Namen der Liste oder die gespeicherte Zahl</translation>
    </message>
    <message>
        <source>a date and time such as 2024-07-31 18:05:00</source>
        <translation>ein Datum mit Uhrzeit wie 2024-07-31 18:05:00</translation>
    </message>
    <message>
        <source>a date such as 2024-07-31</source>
        <translation>ein Datum wie 2024-07-31</translation>
    </message>
    <message>
        <source>decimal degrees from 0 to 180, such as 51.5074</source>
        <translation>Dezimalgrad von 0 bis 180, etwa 51.5074</translation>
    </message>
    <message>
        <source>an exposure time such as 1/250 s, 0.5 s or 2 s</source>
        <translation>eine Belichtungszeit wie 1/250 s, 0.5 s oder 2 s</translation>
    </message>
    <message>
        <source>an F-number such as f/7.1 or 8</source>
        <translation>eine Blendenzahl wie f/7.1 oder 8</translation>
    </message>
    <message>
        <source>a rating of 0 to 5 stars</source>
        <translation>eine Bewertung von 0 bis 5 Sternen</translation>
    </message>
    <message>
        <source>the value as the raw box shows it</source>
        <translation>der Wert, wie das Rohwertfeld ihn zeigt</translation>
    </message>
    <message>
        <source>The value by its name; the raw box below shows what the file stores</source>
        <translation>Der Wert mit seinem Namen; das Feld darunter zeigt, was die Datei speichert</translation>
    </message>
    <message>
        <source>Date and time on the camera's clock</source>
        <translation>Datum und Uhrzeit nach der Kamerauhr</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht gesetzt</translation>
    </message>
    <message>
        <source>Decimal degrees; north or south, east or west is the reference property beside it</source>
        <translation>Dezimalgrad; Nord oder Süd, Ost oder West steht in der Bezugs-Eigenschaft daneben</translation>
    </message>
    <message>
        <source>1 star; click the rating's last star again to clear it</source>
        <translation>1 Stern; ein erneuter Klick auf den letzten Stern löscht die Bewertung</translation>
    </message>
    <message>
        <source>%1 stars; click the rating's last star again to clear it</source>
        <translation>%1 Sterne; ein erneuter Klick auf den letzten Stern löscht die Bewertung</translation>
    </message>
    <message>
        <source>Exposure time: pick one or type it (1/250, 0.5 s, 2)</source>
        <translation>Belichtungszeit: wählen oder eingeben (1/250, 0.5 s, 2)</translation>
    </message>
    <message>
        <source>F-number: pick one or type it (f/7.1, 7.1)</source>
        <translation>Blende: wählen oder eingeben (f/7.1, 7.1)</translation>
    </message>
</context>
</TS>