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
        <translation>Unterordner mit durchsuchen?</translation>
    </message>
    <message>
        <source>Scan Subfolders of selected folder?</source>
        <translation>Auch die Unterordner des gewählten Ordners durchsuchen?</translation>
    </message>
    <message>
        <source>Add files found to list?</source>
        <translation>Gefundene zur Liste hinzufügen?</translation>
    </message>
    <message>
        <source>Add to list of files found (or clear)?</source>
        <translation>Zur Liste der gefundenen Dateien hinzufügen (statt sie zu leeren)?</translation>
    </message>
    <message>
        <source>Filename Pattern</source>
        <translation>Dateinamenmuster</translation>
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
        <translation>Enthaltene Wörter</translation>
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
</TS>