<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>StartArguments</name>
    <message>
        <source>Not found:</source>
        <translation>No encontrado:</translation>
    </message>
    <message>
        <source>Folders are scanned only when given alone:</source>
        <translation>Las carpetas solo se examinan si se indican solas:</translation>
    </message>
</context>
<context>
    <name>tessaly::AboutForm</name>
    <message>
        <source>Version </source>
        <translation>Versión </translation>
    </message>
    <message>
        <source>About Tessaly</source>
        <translation>Acerca de Tessaly</translation>
    </message>
    <message>
        <source>Views and edits the metadata headers of JPEG files: the Exif properties, the file properties Title, Subject, Keywords and Comments, and the other segments. Sets or deletes one property in many files at once, exports a file's properties as XML, builds reports with XSL stylesheets and shows the pictures as a slide show.</source>
        <translation>Muestra y edita los metadatos de los archivos JPEG: las propiedades Exif, las propiedades de archivo Título, Asunto, Palabras clave y Comentarios, y los demás segmentos. Establece o elimina una propiedad en muchos archivos a la vez, exporta las propiedades de un archivo como XML, crea informes con hojas de estilo XSL y muestra las imágenes como presentación.</translation>
    </message>
    <message>
        <source>This program is provided as is, without warranty of any kind. A save rewrites the picture file; keep copies of pictures that matter to you before you change them.</source>
        <translation>Este programa se ofrece tal cual, sin garantía de ningún tipo. Al guardar se reescribe el archivo de imagen; haga copias de las fotos que le importen antes de cambiarlas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info del &amp;sistema...</translation>
    </message>
</context>
<context>
    <name>tessaly::BrowserCapForm</name>
    <message>
        <source>Select Folder...</source>
        <translation>Elegir carpeta...</translation>
    </message>
    <message>
        <source>Folders / Directories</source>
        <translation>Carpetas / directorios</translation>
    </message>
    <message>
        <source>Scan Options</source>
        <translation>Opciones de búsqueda</translation>
    </message>
    <message>
        <source>Scan Subfolders as well?</source>
        <translation>¿Buscar también en subcarpetas?</translation>
    </message>
    <message>
        <source>Scan Subfolders of selected folder?</source>
        <translation>¿Buscar también en las subcarpetas de la carpeta elegida?</translation>
    </message>
    <message>
        <source>Add files found to list?</source>
        <translation>¿Añadir a la lista?</translation>
    </message>
    <message>
        <source>Add to list of files found (or clear)?</source>
        <translation>¿Añadir a la lista de archivos encontrados (en vez de vaciarla)?</translation>
    </message>
    <message>
        <source>Filename Pattern</source>
        <translation>Patrón de nombre</translation>
    </message>
    <message>
        <source>list of file extensions separated by semicolon;</source>
        <translation>lista de extensiones de archivo separadas por punto y coma;</translation>
    </message>
    <message>
        <source>Content Filter</source>
        <translation>Filtro de contenido</translation>
    </message>
    <message>
        <source>Containing words</source>
        <translation>Palabras contenidas</translation>
    </message>
    <message>
        <source>Words to search for, or regular expression</source>
        <translation>Palabras que buscar, o expresión regular</translation>
    </message>
    <message>
        <source>(separate words with commas)</source>
        <translation>(separe las palabras con comas)</translation>
    </message>
    <message>
        <source>Must find ALL words?</source>
        <translation>¿TODAS las palabras?</translation>
    </message>
    <message>
        <source>File must have all words, or any of them?</source>
        <translation>¿Debe el archivo contener todas las palabras, o basta con una?</translation>
    </message>
    <message>
        <source>Find whole words only?</source>
        <translation>¿Solo palabras completas?</translation>
    </message>
    <message>
        <source>Look for whole words only or part of word</source>
        <translation>Buscar solo palabras completas o también partes de palabras</translation>
    </message>
    <message>
        <source>Or, if you know how to write regular expressions, then enter your RegExp above and tick this box.</source>
        <translation>O escriba arriba una expresión regular y marque esta casilla.</translation>
    </message>
    <message>
        <source>Treat the text above as a Regular Expression</source>
        <translation>Tratar el texto de arriba como expresión regular</translation>
    </message>
    <message>
        <source>&amp;Select Folder</source>
        <translation>&amp;Elegir carpeta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tessaly::ProgressForm</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tessaly::SlideShowOptionForm</name>
    <message>
        <source>Slide Show Options</source>
        <translation>Opciones de la presentación</translation>
    </message>
    <message>
        <source>Full screen?</source>
        <translation>¿Pantalla completa?</translation>
    </message>
    <message>
        <source>Show Slide show full screen or in a window?</source>
        <translation>¿Mostrar la presentación a pantalla completa o en una ventana?</translation>
    </message>
    <message>
        <source>Resize large images?</source>
        <translation>¿Ajustar imágenes grandes?</translation>
    </message>
    <message>
        <source>Resize large images to fit the slide window?</source>
        <translation>¿Reducir las imágenes grandes para que quepan en la ventana?</translation>
    </message>
    <message>
        <source>Show Details?</source>
        <translation>¿Mostrar detalles?</translation>
    </message>
    <message>
        <source>Show details fo each file as it displays</source>
        <translation>Mostrar los detalles de cada archivo mientras se ve</translation>
    </message>
    <message>
        <source>Seconds/Slide</source>
        <translation>Segundos/imagen</translation>
    </message>
    <message>
        <source>Number of seconds to show each  image. Enter 0 (zero) for manual control.</source>
        <translation>Segundos que se muestra cada imagen. Escriba 0 (cero) para avanzar a mano.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tessaly::SystemInfoForm</name>
    <message>
        <source>System Information</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the system information to the clipboard</source>
        <translation>Copiar la información del sistema al portapapeles</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>unknown desktop</source>
        <translation>escritorio desconocido</translation>
    </message>
    <message>
        <source>Qt platform </source>
        <translation>plataforma Qt </translation>
    </message>
    <message>
        <source>%1: %2 x %3 pixels, %4 dpi</source>
        <translation>%1: %2 x %3 píxeles, %4 ppp</translation>
    </message>
    <message>
        <source>screen</source>
        <translation>pantalla</translation>
    </message>
    <message>
        <source>, scale %1</source>
        <translation>, escala %1</translation>
    </message>
    <message>
        <source> (primary)</source>
        <translation> (principal)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <source> in all</source>
        <translation> en total</translation>
    </message>
    <message>
        <source> available</source>
        <translation> disponibles</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Núcleo</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Qt version</source>
        <translation>Versión de Qt</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Pantallas</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
</context>
</TS>