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
        <translation>Aufruf: tessaly [DATEI...]
        tessaly ORDNER

Tessaly zeigt und bearbeitet die Metadaten von JPEG-Dateien.

Ohne Argumente fragt es nach einem Ordner, der durchsucht werden soll. Mit
Dateien listet es sie auf und zeigt die erste; mit einem Ordner durchsucht
es diesen mit den Suchoptionen des letzten Laufs. Ein Name, den es nicht
gibt, wird gemeldet und übergangen.

  -h, --help  diesen Text zeigen
  --version   die Version zeigen
  --          jedes folgende Argument ist ein Name
</translation>
    </message>
    <message>
        <source>tessaly: unknown option &apos;%1&apos;</source>
        <translation>tessaly: unbekannte Option „%1“</translation>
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
        <source>Views and edits the metadata headers of JPEG files: the Exif properties, the file properties Title, Subject, Keywords and Comments, and the other segments. Sets or deletes one property in many files at once, exports a file&apos;s properties as XML, builds reports with XSL stylesheets and shows the pictures as a slide show.</source>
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
        <translation>A&amp;ngabe</translation>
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
        <source>No file was changed.</source>
        <translation>Keine Datei wurde geändert.</translation>
    </message>
    <message>
        <source>Set %1 on 1 file?</source>
        <translation>%1 in 1 Datei setzen?</translation>
    </message>
    <message>
        <source>Delete %1 from 1 file?</source>
        <translation>%1 aus 1 Datei löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Set %1 on %n files?</source>
        <translation>
            <numerusform>%1 in %n Datei setzen?</numerusform>
            <numerusform>%1 in %n Dateien setzen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %1 from %n files?</source>
        <translation>
            <numerusform>%1 aus %n Datei löschen?</numerusform>
            <numerusform>%1 aus %n Dateien löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Set %1 on 1 file:</source>
        <translation>%1 in 1 Datei setzen:</translation>
    </message>
    <message>
        <source>Delete %1 from 1 file:</source>
        <translation>%1 aus 1 Datei löschen:</translation>
    </message>
    <message numerus="yes">
        <source>Set %1 on %n files:</source>
        <translation>
            <numerusform>%1 in %n Datei setzen:</numerusform>
            <numerusform>%1 in %n Dateien setzen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %1 from %n files:</source>
        <translation>
            <numerusform>%1 aus %n Datei löschen:</numerusform>
            <numerusform>%1 aus %n Dateien löschen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n geändert</numerusform>
            <numerusform>%n geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as they were</source>
        <translation>
            <numerusform>%n unverändert</numerusform>
            <numerusform>%n unverändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped: not a JPEG file, cannot be read or read-only</source>
        <translation>
            <numerusform>%n übersprungen: keine JPEG-Datei, nicht lesbar oder schreibgeschützt</numerusform>
            <numerusform>%n übersprungen: keine JPEG-Datei, nicht lesbar oder schreibgeschützt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not reached: the batch was cancelled</source>
        <translation>
            <numerusform>%n nicht erreicht: Die Stapelverarbeitung wurde abgebrochen</numerusform>
            <numerusform>%n nicht erreicht: Die Stapelverarbeitung wurde abgebrochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not reached: the batch stopped at a failure</source>
        <translation>
            <numerusform>%n nicht erreicht: Die Stapelverarbeitung hielt bei einem Fehler an</numerusform>
            <numerusform>%n nicht erreicht: Die Stapelverarbeitung hielt bei einem Fehler an</numerusform>
        </translation>
    </message>
    <message>
        <source>Details names each file and why.</source>
        <translation>Die Details nennen jede Datei und den Grund.</translation>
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
        <translation>Di&amp;ashow</translation>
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
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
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
        <translation>Bericht &amp;erstellen</translation>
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
    <message>
        <source>Authors:</source>
        <translation>Autoren:</translation>
    </message>
    <message>
        <source>Several authors are separated by ;</source>
        <translation>Mehrere Autoren durch ; trennen</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Bewertung:</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
</context>
<context>
    <name>tessaly::CurrentFile</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a JPEG file: it does not start with the JPEG start marker.</source>
        <translation>%1 ist keine JPEG-Datei, denn sie beginnt nicht mit der JPEG-Startmarke.</translation>
    </message>
    <message>
        <source>%1 has no image data: the file ends, or its header is damaged, before the picture begins. It can be neither shown nor saved.</source>
        <translation>%1 enthält keine Bilddaten: Die Datei endet, oder ihr Dateikopf ist beschädigt, bevor das Bild beginnt. Sie lässt sich weder anzeigen noch speichern.</translation>
    </message>
    <message>
        <source>the maker note</source>
        <translation>die Herstellerdaten</translation>
    </message>
    <message>
        <source>the thumbnail</source>
        <translation>das Vorschaubild</translation>
    </message>
    <message>
        <source>the XMP packet</source>
        <translation>das XMP-Paket</translation>
    </message>
    <message numerus="yes">
        <source>%n XMP packets</source>
        <translation>
            <numerusform>%n XMP-Paket</numerusform>
            <numerusform>%n XMP-Pakete</numerusform>
        </translation>
    </message>
    <message>
        <source>another FF E1 segment</source>
        <translation>ein weiteres FF-E1-Segment</translation>
    </message>
    <message numerus="yes">
        <source>%n other FF E1 segments</source>
        <translation>
            <numerusform>%n weiteres FF-E1-Segment</numerusform>
            <numerusform>%n weitere FF-E1-Segmente</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep Maker Notes</source>
        <translation>„Herstellerdaten behalten“</translation>
    </message>
    <message>
        <source>Keep Thumbnails</source>
        <translation>„Vorschaubilder behalten“</translation>
    </message>
    <message>
        <source>Keep Non-standard Exif</source>
        <translation>„Nicht-Standard-Exif behalten“</translation>
    </message>
    <message>
        <source>%1 will be removed because %2 is off</source>
        <comment>one part, one option</comment>
        <translation>Beim Speichern entfernt Tessaly %1, weil die Option %2 ausgeschaltet ist</translation>
    </message>
    <message>
        <source>%1 will be removed because %2 are off</source>
        <comment>one part, options</comment>
        <translation>Beim Speichern entfernt Tessaly %1, weil die Optionen %2 ausgeschaltet sind</translation>
    </message>
    <message>
        <source>%1 will be removed because %2 is off</source>
        <comment>parts, one option</comment>
        <translation>Beim Speichern entfernt Tessaly %1, weil die Option %2 ausgeschaltet ist</translation>
    </message>
    <message>
        <source>%1 will be removed because %2 are off</source>
        <comment>parts, options</comment>
        <translation>Beim Speichern entfernt Tessaly %1, weil die Optionen %2 ausgeschaltet sind</translation>
    </message>
    <message>
        <source>%1 was removed because %2 is off</source>
        <comment>one part, one option</comment>
        <translation>Tessaly hat %1 entfernt, weil die Option %2 ausgeschaltet ist</translation>
    </message>
    <message>
        <source>%1 was removed because %2 are off</source>
        <comment>one part, options</comment>
        <translation>Tessaly hat %1 entfernt, weil die Optionen %2 ausgeschaltet sind</translation>
    </message>
    <message>
        <source>%1 were removed because %2 is off</source>
        <comment>parts, one option</comment>
        <translation>Tessaly hat %1 entfernt, weil die Option %2 ausgeschaltet ist</translation>
    </message>
    <message>
        <source>%1 were removed because %2 are off</source>
        <comment>parts, options</comment>
        <translation>Tessaly hat %1 entfernt, weil die Optionen %2 ausgeschaltet sind</translation>
    </message>
    <message>
        <source>Not shown because %1 are off: %2. The file keeps it all unless you save an edit to it.</source>
        <translation>Nicht angezeigt, weil die Optionen %1 ausgeschaltet sind: %2. Die Datei behält alles, solange Sie keine Änderung an ihr speichern.</translation>
    </message>
    <message>
        <source>Not shown because %1 is off: %2. The file keeps it all unless you save an edit to it.</source>
        <translation>Nicht angezeigt, weil die Option %1 ausgeschaltet ist: %2. Die Datei behält alles, solange Sie keine Änderung an ihr speichern.</translation>
    </message>
    <message>
        <source>Save Changes to file %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Saved %1: %2.</source>
        <translation>%1 gespeichert: %2.</translation>
    </message>
    <message>
        <source>Internal XML document corrupt</source>
        <translation>Das interne XML-Dokument ist beschädigt</translation>
    </message>
    <message>
        <source>Save XML File</source>
        <translation>XML-Datei speichern</translation>
    </message>
    <message>
        <source>Saved the XML document as %1</source>
        <translation>Das XML-Dokument wurde als %1 gespeichert</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was loaded: another program wrote it.<byte value="xd"/>
<byte value="xd"/>
Reload it and apply your edits to it again, overwrite it with what is shown here (the other program&apos;s changes are lost), or cancel the save?</source>
        <translation>%1 wurde seit dem Laden auf dem Datenträger geändert: Ein anderes Programm hat die Datei geschrieben.<byte value="xd"/>
<byte value="xd"/>
Neu laden und Ihre Änderungen erneut anwenden, mit dem hier Gezeigten überschreiben (die Änderungen des anderen Programms gehen verloren) oder das Speichern abbrechen?</translation>
    </message>
    <message>
        <source>&amp;Reload and Re-apply</source>
        <translation>&amp;Neu laden und erneut anwenden</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>%n of your edits could not be made again: the other program removed the part of the file they were made in.</source>
        <translation>
            <numerusform>%n Ihrer Änderungen ließ sich nicht erneut vornehmen: Das andere Programm hat den Teil der Datei entfernt, in dem sie gemacht wurde.</numerusform>
            <numerusform>%n Ihrer Änderungen ließen sich nicht erneut vornehmen: Das andere Programm hat den Teil der Datei entfernt, in dem sie gemacht wurden.</numerusform>
        </translation>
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
    <name>tessaly::FilePropertiesPanel</name>
    <message>
        <source>The definitions file has no element %1</source>
        <translation>Die Definitionsdatei hat kein Element %1</translation>
    </message>
    <message>
        <source>The text holds a character that cannot be stored</source>
        <translation>Der Text enthält ein Zeichen, das sich nicht speichern lässt</translation>
    </message>
    <message>
        <source>Store failed %1</source>
        <translation>Speichern in %1 fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>tessaly::FindFiles</name>
    <message>
        <source>Folder not found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>No files found with search criteria specified.  Click &apos;Find Files&apos; button to try again.</source>
        <translation>Keine Dateien gefunden, die den Suchkriterien entsprechen. Klicken Sie auf „Suchen“, um es erneut zu versuchen.</translation>
    </message>
    <message numerus="yes">
        <source>List of files found (%n)</source>
        <translation>
            <numerusform>Liste der gefundenen Dateien (%n)</numerusform>
            <numerusform>Liste der gefundenen Dateien (%n)</numerusform>
        </translation>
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
    <name>tessaly::KeywordLoader</name>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Datei lesen</translation>
    </message>
    <message>
        <source>Load Keyword List</source>
        <translation>Stichwortliste laden</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>tessaly::MenuCommands</name>
    <message>
        <source>This photo holds no GPS position (GPS Latitude and GPS Longitude) to show on a map.</source>
        <translation>Dieses Foto enthält keine GPS-Position (GPS-Breite und GPS-Länge), die sich auf einer Karte zeigen ließe.</translation>
    </message>
    <message>
        <source>The desktop has no map program or browser to show the position %1, %2.</source>
        <translation>Die Arbeitsumgebung hat weder ein Kartenprogramm noch einen Browser, um die Position %1, %2 zu zeigen.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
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
        <source>Type part of a property&apos;s name to narrow the list</source>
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
    <name>tessaly::NodeEditCommands</name>
    <message>
        <source>its 1 property</source>
        <translation>der einen Eigenschaft darin</translation>
    </message>
    <message numerus="yes">
        <source>its %n properties</source>
        <translation>
            <numerusform>der %n Eigenschaft darin</numerusform>
            <numerusform>den %n Eigenschaften darin</numerusform>
        </translation>
    </message>
    <message>
        <source>the maker note</source>
        <extracomment>What a removed directory holds, after &quot;with&quot; in &quot;%1 with %2&quot;.</extracomment>
        <translation>den Herstellerdaten</translation>
    </message>
    <message>
        <source>the thumbnail</source>
        <extracomment>What a removed directory holds, after &quot;with&quot; in &quot;%1 with %2&quot;.</extracomment>
        <translation>dem Vorschaubild</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%1 mit %2</translation>
    </message>
    <message>
        <source>the entry %1</source>
        <translation>den Eintrag %1</translation>
    </message>
    <message>
        <source>Delete %1?<byte value="xd"/>
This removes %2.</source>
        <translation>%1 löschen?<byte value="xd"/>
Damit entfernen Sie %2.</translation>
    </message>
    <message>
        <source>The camera maker&apos;s own data cannot be made again once the file is saved.</source>
        <translation>Die eigenen Daten des Kameraherstellers lassen sich nicht wiederherstellen, sobald die Datei gespeichert ist.</translation>
    </message>
    <message>
        <source>Edit &gt; Undo brings it back until the file is saved.</source>
        <translation>Bearbeiten &gt; Rückgängig holt alles zurück, solange die Datei nicht gespeichert ist.</translation>
    </message>
    <message>
        <source>the maker note</source>
        <comment>removed itself</comment>
        <extracomment>What the deletion removes, as the object of &quot;This removes %2.&quot;</extracomment>
        <translation>die Herstellerdaten</translation>
    </message>
    <message>
        <source>the thumbnail</source>
        <comment>removed itself</comment>
        <extracomment>What the deletion removes, as the object of &quot;This removes %2.&quot;</extracomment>
        <translation>das Vorschaubild</translation>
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
    <message>
        <source>Unexpected error - Node &apos;%1&apos; not found. Please reload the file.</source>
        <translation>Unerwarteter Fehler: Eigenschaft „%1“ nicht gefunden. Bitte laden Sie die Datei neu.</translation>
    </message>
    <message>
        <source>The thumbnail&apos;s bytes are no picture that can be shown</source>
        <translation>Die Bytes des Vorschaubilds ergeben kein Bild, das sich zeigen ließe</translation>
    </message>
    <message>
        <source>Invalid thumbnail</source>
        <translation>Ungültiges Vorschaubild</translation>
    </message>
</context>
<context>
    <name>tessaly::PeopleMessages</name>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Die Operation ist nicht erlaubt</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Eingabe-/Ausgabefehler</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Speicherplatz mehr verfügbar</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Der zugewiesene Plattenplatz ist aufgebraucht</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Das Dateisystem ist nur lesbar</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Links</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Das Gerät oder die Ressource ist belegt</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei schreibgeschützt ist</translation>
    </message>
    <message>
        <source>Save a copy elsewhere, or change its permissions.</source>
        <translation>Speichern Sie eine Kopie an anderer Stelle oder ändern Sie die Zugriffsrechte der Datei.</translation>
    </message>
    <message>
        <source>it is not a JPEG file</source>
        <translation>sie keine JPEG-Datei ist</translation>
    </message>
    <message>
        <source>It may be another kind of picture with a .jpg name; open it in a picture program and save it as JPEG.</source>
        <translation>Vielleicht ist es ein Bild anderer Art mit einem .jpg-Namen; öffnen Sie es in einem Bildprogramm und speichern Sie es als JPEG.</translation>
    </message>
    <message>
        <source>its picture data is missing or damaged</source>
        <translation>ihre Bilddaten fehlen oder beschädigt sind</translation>
    </message>
    <message>
        <source>The file can be viewed in the tree, but a save could not copy its picture; keep the file as it is.</source>
        <translation>Die Datei lässt sich im Baum ansehen, aber beim Speichern ließe sich ihr Bild nicht kopieren; lassen Sie die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>another program changed it after Tessaly read it</source>
        <translation>ein anderes Programm sie geändert hat, nachdem Tessaly sie gelesen hatte</translation>
    </message>
    <message>
        <source>Press Reset to read it again, then make your edits once more.</source>
        <translation>Klicken Sie auf „Zurücksetzen“, um sie neu zu lesen, und nehmen Sie Ihre Änderungen dann noch einmal vor.</translation>
    </message>
    <message>
        <source>another save of it has not finished</source>
        <translation>ein anderes Speichern der Datei noch nicht abgeschlossen ist</translation>
    </message>
    <message>
        <source>Wait a moment, then save again.</source>
        <translation>Warten Sie einen Moment und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>its folder cannot be written to</source>
        <translation>in ihren Ordner nicht geschrieben werden kann</translation>
    </message>
    <message>
        <source>Check the permissions of the folder, or save a copy elsewhere.</source>
        <translation>Prüfen Sie die Zugriffsrechte des Ordners oder speichern Sie eine Kopie an anderer Stelle.</translation>
    </message>
    <message>
        <source>another program changed it while Tessaly opened it</source>
        <translation>ein anderes Programm sie geändert hat, während Tessaly sie öffnete</translation>
    </message>
    <message>
        <source>it has other names (hard links) that would keep the old photo</source>
        <translation>sie weitere Namen (harte Links) hat, unter denen das alte Foto bliebe</translation>
    </message>
    <message>
        <source>Nothing was written. Edit a copy, or remove the other names first.</source>
        <translation>Es wurde nichts geschrieben. Bearbeiten Sie eine Kopie oder entfernen Sie zuerst die anderen Namen.</translation>
    </message>
    <message>
        <source>it is not a regular file but a device or a pipe</source>
        <translation>sie keine gewöhnliche Datei ist, sondern ein Gerät oder eine Pipe</translation>
    </message>
    <message>
        <source>Choose a photo file.</source>
        <translation>Wählen Sie eine Fotodatei.</translation>
    </message>
    <message>
        <source>of an error of the system (%1)</source>
        <translation>ein Systemfehler auftrat (%1)</translation>
    </message>
    <message>
        <source>Tessaly could not save %1 because %2.</source>
        <translation>Tessaly konnte %1 nicht speichern, weil %2.</translation>
    </message>
    <message>
        <source>Tessaly could not read %1 because %2.</source>
        <translation>Tessaly konnte %1 nicht lesen, weil %2.</translation>
    </message>
    <message>
        <source>the system refused access to it or to its folder</source>
        <translation>das System den Zugriff auf die Datei oder ihren Ordner verweigert hat</translation>
    </message>
    <message>
        <source>Check the permissions of the file and of its folder.</source>
        <translation>Prüfen Sie die Zugriffsrechte der Datei und ihres Ordners.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger voll ist</translation>
    </message>
    <message>
        <source>Make room on the disk, then try again.</source>
        <translation>Schaffen Sie Platz auf dem Datenträger und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>Ihr Speicherkontingent aufgebraucht ist</translation>
    </message>
    <message>
        <source>its disk is read-only</source>
        <translation>ihr Datenträger schreibgeschützt ist</translation>
    </message>
    <message>
        <source>Save a copy on another disk.</source>
        <translation>Speichern Sie eine Kopie auf einem anderen Datenträger.</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>die Datei nicht mehr vorhanden ist</translation>
    </message>
    <message>
        <source>Search for the files again.</source>
        <translation>Suchen Sie die Dateien erneut.</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>der Datenträger nicht gelesen oder beschrieben werden konnte</translation>
    </message>
    <message>
        <source>Check the disk, then try again.</source>
        <translation>Prüfen Sie den Datenträger und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>tessaly::Picture</name>
    <message>
        <source>File not found:</source>
        <translation>Datei nicht gefunden:</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Ungültiges Bild</translation>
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
    <name>tessaly::PropertyTree</name>
    <message>
        <source>Internal JpegXml document error</source>
        <translation>Fehler im internen JpegXml-Dokument</translation>
    </message>
    <message>
        <source>The tree has no node with the key %1</source>
        <translation>Der Baum hat keinen Knoten mit dem Schlüssel %1</translation>
    </message>
    <message>
        <source>The key %1 is not unique in the tree</source>
        <translation>Der Schlüssel %1 kommt im Baum mehrfach vor</translation>
    </message>
    <message>
        <source>Unexpected error - Load leaf %1 failed</source>
        <translation>Unerwarteter Fehler: %1 ließ sich nicht in den Baum laden</translation>
    </message>
</context>
<context>
    <name>tessaly::RefusalTexts</name>
    <message>
        <source>This node is Required - it can&apos;t be deleted.</source>
        <translation>Diese Eigenschaft ist erforderlich und kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>This node is Required - its value can&apos;t be set.</source>
        <translation>Diese Eigenschaft ist erforderlich; ihr Wert kann nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>I don&apos;t know what type of data this node requires - can&apos;t set its value.</source>
        <translation>Welche Art von Daten diese Eigenschaft verlangt, ist unbekannt; ihr Wert kann nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>This node holds other nodes - its value can&apos;t be set, only the values of the nodes inside it.</source>
        <translation>Diese Eigenschaft enthält andere Eigenschaften; ihr Wert lässt sich nicht setzen, nur die Werte der Eigenschaften darin.</translation>
    </message>
    <message>
        <source>an even number of hexadecimal digits (0-9, A-F), two for each byte</source>
        <translation>eine gerade Anzahl hexadezimaler Ziffern (0-9, A-F), zwei je Byte</translation>
    </message>
    <message>
        <source>text without zero characters</source>
        <translation>Text ohne Nullzeichen</translation>
    </message>
    <message>
        <source>a whole number from 0 to 65535 (several separated by commas)</source>
        <translation>eine ganze Zahl von 0 bis 65535 (mehrere durch Kommas getrennt)</translation>
    </message>
    <message>
        <source>a whole number from 0 to 4294967295 (several separated by commas)</source>
        <translation>eine ganze Zahl von 0 bis 4294967295 (mehrere durch Kommas getrennt)</translation>
    </message>
    <message>
        <source>a fraction n/d of two whole numbers from 0 to 4294967295, such as 1/250 (several separated by commas)</source>
        <translation>ein Bruch n/d aus zwei ganzen Zahlen von 0 bis 4294967295, etwa 1/250 (mehrere durch Kommas getrennt)</translation>
    </message>
    <message>
        <source>a date and time &quot;YYYY:MM:DD HH:MM:SS&quot;, such as 2024:06:30 14:05:09</source>
        <translation>ein Datum mit Uhrzeit „JJJJ:MM:TT HH:MM:SS“, etwa 2024:06:30 14:05:09</translation>
    </message>
    <message>
        <source>a date &quot;YYYY:MM:DD&quot;, such as 2024:06:30</source>
        <translation>ein Datum „JJJJ:MM:TT“, etwa 2024:06:30</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a value this property can hold.<byte value="xd"/>
Expected %3.</source>
        <translation>%1: „%2“ ist kein Wert, den diese Eigenschaft annehmen kann.<byte value="xd"/>
Erwartet wird %3.</translation>
    </message>
</context>
<context>
    <name>tessaly::ReportCommand</name>
    <message>
        <source>Open Report</source>
        <translation>Bericht öffnen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>tessaly::ReportContexts</name>
    <message>
        <source>Exif write failed</source>
        <translation>Schreiben der Exif-Daten fehlgeschlagen</translation>
    </message>
    <message>
        <source>Exif Offset Calculation failed</source>
        <translation>Berechnung der Exif-Offsets fehlgeschlagen</translation>
    </message>
    <message>
        <source>Exif section - calculate data length</source>
        <translation>Exif-Abschnitt: Berechnung der Datenlänge</translation>
    </message>
    <message>
        <source>Temp file write failed</source>
        <translation>Schreiben der temporären Datei fehlgeschlagen</translation>
    </message>
    <message>
        <source>Temp file write integer</source>
        <translation>Temporäre Datei: Ganzzahl nicht schreibbar</translation>
    </message>
    <message>
        <source>Temp file write long</source>
        <translation>Temporäre Datei: Long-Wert nicht schreibbar</translation>
    </message>
    <message>
        <source>Temp file write string</source>
        <translation>Temporäre Datei: Text nicht schreibbar</translation>
    </message>
    <message>
        <source>Write to</source>
        <translation>Schreiben in</translation>
    </message>
    <message>
        <source>Create node failed</source>
        <translation>Anlegen der Eigenschaft fehlgeschlagen:</translation>
    </message>
    <message>
        <source>Checking file contents</source>
        <translation>Prüfen des Dateiinhalts</translation>
    </message>
    <message>
        <source>Transform XML</source>
        <translation>XML umwandeln</translation>
    </message>
    <message>
        <source>Create file</source>
        <translation>Datei anlegen</translation>
    </message>
    <message>
        <source>Write file</source>
        <translation>Datei schreiben</translation>
    </message>
</context>
<context>
    <name>tessaly::ShellVerbs</name>
    <message>
        <source>The desktop has no program set up to open this kind of file.</source>
        <translation>In der Arbeitsumgebung ist kein Programm eingerichtet, das diese Art von Datei öffnet.</translation>
    </message>
    <message>
        <source>OS Properties needs a file manager that shows the properties of files (the desktop service org.freedesktop.FileManager1), and none is available on this desktop.</source>
        <translation>„Eigenschaften im Dateimanager“ braucht einen Dateimanager, der die Eigenschaften von Dateien zeigt (den Desktop-Dienst org.freedesktop.FileManager1), und in dieser Arbeitsumgebung ist keiner verfügbar.</translation>
    </message>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Der Inhalt der Hilfe kann nicht angezeigt werden. Zu diesem Projekt gibt es keine Hilfe.</translation>
    </message>
    <message>
        <source>The desktop&apos;s browser could not be started to show %1</source>
        <translation>Der Browser der Arbeitsumgebung konnte nicht gestartet werden, um %1 zu zeigen</translation>
    </message>
</context>
<context>
    <name>tessaly::SlideDetails</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>the photo&apos;s title in quotes</comment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>tessaly::SlideForm</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>There are no pictures to show.</source>
        <translation>Keine Bilder zum Anzeigen vorhanden.</translation>
    </message>
    <message>
        <source>(paused)</source>
        <translation>(angehalten)</translation>
    </message>
    <message>
        <source>Press ESC or click the image to exit show,
left/right arrow to skip slides,
space to pause/unpause.</source>
        <translation>Esc oder ein Klick auf das Bild beendet die Diashow,
Pfeiltaste links/rechts blättert,
Leertaste hält an und setzt fort.</translation>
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
    <name>tessaly::SpokenList</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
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
        <source>decimal degrees from 0 to %1, such as 51.5074</source>
        <translation>Dezimalgrad von 0 bis %1, etwa 51.5074</translation>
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
        <source>Date and time on the camera&apos;s clock</source>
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
        <source>1 star; click the rating&apos;s last star again to clear it</source>
        <translation>1 Stern; ein erneuter Klick auf den letzten Stern löscht die Bewertung</translation>
    </message>
    <message>
        <source>%1 stars; click the rating&apos;s last star again to clear it</source>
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
