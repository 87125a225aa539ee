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
    <name>tessaly::BatchForm</name>
    <message>
        <source>Batch Action</source>
        <translation>Acción por lotes</translation>
    </message>
    <message>
        <source>Carry out the following action on all listed files in the Files Found List...</source>
        <translation>Aplicar la siguiente acción a todos los archivos de la lista...</translation>
    </message>
    <message>
        <source>&amp;Node</source>
        <translation>&amp;Campo</translation>
    </message>
    <message>
        <source>&amp;Set to value</source>
        <translation>E&amp;stablecer valor</translation>
    </message>
    <message>
        <source>&amp;Delete Node</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source> file</source>
        <translation> archivo</translation>
    </message>
    <message>
        <source> files</source>
        <translation> archivos</translation>
    </message>
    <message>
        <source>Set %1 on %2?</source>
        <translation>¿Establecer %1 en %2?</translation>
    </message>
    <message>
        <source>Delete %1 from %2?</source>
        <translation>¿Eliminar %1 de %2?</translation>
    </message>
    <message>
        <source>Set %1 on %2:</source>
        <translation>Establecer %1 en %2:</translation>
    </message>
    <message>
        <source>Delete %1 from %2:</source>
        <translation>Eliminar %1 de %2:</translation>
    </message>
    <message>
        <source>the batch was cancelled</source>
        <translation>el lote se canceló</translation>
    </message>
    <message>
        <source>the batch stopped at a failure</source>
        <translation>el lote se detuvo en un error</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 cambiados</translation>
    </message>
    <message>
        <source>%2 left as they were</source>
        <translation>%2 sin cambios</translation>
    </message>
    <message>
        <source>%3 failed</source>
        <translation>%3 con error</translation>
    </message>
    <message>
        <source>%1 not reached: %2</source>
        <translation>%1 sin procesar: %2</translation>
    </message>
    <message>
        <source>Failed:</source>
        <translation>Con error:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>No file was changed.</source>
        <translation>No se cambió ningún archivo.</translation>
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
        <translation>¿Con subcarpetas?</translation>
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
    <message>
        <source>Regular expression</source>
        <translation>Expresión regular</translation>
    </message>
</context>
<context>
    <name>tessaly::ControlForm</name>
    <message>
        <source>Tessaly File Properties</source>
        <translation>Tessaly – Propiedades de archivos</translation>
    </message>
    <message>
        <source>List of files found (%1)</source>
        <translation>Lista de archivos encontrados (%1)</translation>
    </message>
    <message>
        <source>List of images found</source>
        <translation>Lista de imágenes encontradas</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Select &amp; scan a folder for image files</source>
        <translation>Elegir una carpeta y buscar imágenes en ella</translation>
    </message>
    <message>
        <source>Save &amp; show previous image in list</source>
        <translation>Guardar y mostrar la imagen anterior de la lista</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save changes made to this file</source>
        <translation>Guardar los cambios de este archivo</translation>
    </message>
    <message>
        <source>Save &amp; show next image in list</source>
        <translation>Guardar y mostrar la siguiente imagen de la lista</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Res&amp;tablecer</translation>
    </message>
    <message>
        <source>Undo ALL changes made to this file</source>
        <translation>Deshacer TODOS los cambios de este archivo</translation>
    </message>
    <message>
        <source>S&amp;lide Show</source>
        <translation>&amp;Presentación</translation>
    </message>
    <message>
        <source>Show files listed in a slide-show</source>
        <translation>Mostrar los archivos de la lista como presentación</translation>
    </message>
    <message>
        <source>&amp;Batch</source>
        <translation>&amp;Lotes</translation>
    </message>
    <message>
        <source>Change all files listed</source>
        <translation>Cambiar todos los archivos de la lista</translation>
    </message>
    <message>
        <source>&amp;Keywords</source>
        <translation>&amp;Claves</translation>
    </message>
    <message>
        <source>Load a different keyword list from a file</source>
        <translation>Cargar otra lista de palabras clave desde un archivo</translation>
    </message>
    <message>
        <source>Your list of favourite keywords</source>
        <translation>Su lista de palabras clave favoritas</translation>
    </message>
    <message>
        <source>File Property Tree</source>
        <translation>Árbol de propiedades del archivo</translation>
    </message>
    <message>
        <source>Left click to open, right click for properties</source>
        <translation>Clic izquierdo para abrir, clic derecho para las propiedades</translation>
    </message>
    <message>
        <source>OS Properties</source>
        <translation>Propiedades del archivo</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Asunto:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Ditto</source>
        <translation>Ídem</translation>
    </message>
    <message>
        <source>Repeat from previous image</source>
        <translation>Repetir de la imagen anterior</translation>
    </message>
    <message>
        <source>Current Node</source>
        <translation>Propiedad actual</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>The value as a person reads it</source>
        <translation>El valor en forma legible</translation>
    </message>
    <message>
        <source>Show as Hex?</source>
        <translation>¿En hex?</translation>
    </message>
    <message>
        <source>Translate to hexadecimal code?</source>
        <translation>¿Convertir a código hexadecimal?</translation>
    </message>
    <message>
        <source>Value of property selected in tree</source>
        <translation>Valor de la propiedad elegida en el árbol</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name of current file</source>
        <translation>Nombre del archivo actual</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>&amp;Add Node</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Add new node</source>
        <translation>Añadir una propiedad nueva</translation>
    </message>
    <message>
        <source>&amp;Delete Node</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>CAUTION: use at own risk!</source>
        <translation>ATENCIÓN: ¡bajo su propia responsabilidad!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Save &amp;XML</source>
        <translation>Guardar como &amp;XML</translation>
    </message>
    <message>
        <source>&amp;Generate Report</source>
        <translation>&amp;Generar informe</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Add Property...</source>
        <translation>&amp;Añadir propiedad...</translation>
    </message>
    <message>
        <source>&amp;Delete Property</source>
        <translation>&amp;Eliminar propiedad</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Keep &amp;Maker Notes?</source>
        <translation>¿Conservar las notas del &amp;fabricante?</translation>
    </message>
    <message>
        <source>Keep &amp;Thumbnails?</source>
        <translation>¿Conservar las &amp;miniaturas?</translation>
    </message>
    <message>
        <source>Keep &amp;Non-standard Exif?</source>
        <translation>¿Conservar el Exif &amp;no estándar?</translation>
    </message>
    <message>
        <source>Show Technical &amp;Data?</source>
        <translation>¿Mostrar datos &amp;técnicos?</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Imagen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>OS &amp;Properties</source>
        <translation>&amp;Propiedades en el gestor de archivos</translation>
    </message>
    <message>
        <source>&amp;Next Image</source>
        <translation>Imagen &amp;siguiente</translation>
    </message>
    <message>
        <source>P&amp;revious Image</source>
        <translation>Imagen a&amp;nterior</translation>
    </message>
    <message>
        <source>Show on &amp;Map</source>
        <translation>Ver en el &amp;mapa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Files found</source>
        <translation>Archivos encontrados</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Imagen anterior</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Imagen siguiente</translation>
    </message>
    <message>
        <source>Keyword list</source>
        <translation>Lista de palabras clave</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Help on the property</source>
        <translation>Ayuda sobre la propiedad</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>tessaly::DataType</name>
    <message>
        <source>Undefined</source>
        <translation>Indefinido</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Corto (16 bits)</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Largo (32 bits)</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Fracción</translation>
    </message>
    <message>
        <source>Signed Byte</source>
        <translation>Byte con signo</translation>
    </message>
    <message>
        <source>Signed Short</source>
        <translation>Corto con signo</translation>
    </message>
    <message>
        <source>Signed Long</source>
        <translation>Largo con signo</translation>
    </message>
    <message>
        <source>Signed Rational</source>
        <translation>Fracción con signo</translation>
    </message>
    <message>
        <source>Unicode String</source>
        <translation>Texto Unicode</translation>
    </message>
</context>
<context>
    <name>tessaly::HelpForm</name>
    <message>
        <source>Tessaly Help</source>
        <translation>Ayuda de Tessaly</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Buscar en la ayuda</translation>
    </message>
    <message>
        <source>The pages of the help; a search lists the pages that hold every word</source>
        <translation>Las páginas de la ayuda; una búsqueda lista las páginas que contienen todas las palabras</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
</context>
<context>
    <name>tessaly::NodeAddForm</name>
    <message>
        <source>Node Add</source>
        <translation>Añadir propiedad</translation>
    </message>
    <message>
        <source>Select the Node to add to the image</source>
        <translation>Elija la propiedad que añadir a la imagen</translation>
    </message>
    <message>
        <source>&amp;Node</source>
        <translation>&amp;Propiedad</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Type part of a property's name to narrow the list</source>
        <translation>Escriba parte del nombre para acotar la lista</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>tessaly::NodePanel</name>
    <message>
        <source>The value as a person reads it</source>
        <translation>El valor en forma legible</translation>
    </message>
    <message>
        <source>Reads as: </source>
        <translation>Se lee: </translation>
    </message>
    <message>
        <source> Required</source>
        <translation> obligatorio</translation>
    </message>
    <message>
        <source> Protected</source>
        <translation> protegido</translation>
    </message>
    <message>
        <source>Click on a node in the property NodeTree to select a value first.</source>
        <translation>Haga clic primero en una propiedad del árbol para elegir un valor.</translation>
    </message>
    <message>
        <source>Nothing was stored.</source>
        <translation>No se guardó nada.</translation>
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
<context>
    <name>tessaly::ThumbnailStrip</name>
    <message>
        <source>Filter names</source>
        <translation>Filtrar nombres</translation>
    </message>
    <message>
        <source>Shows in the strip only the files whose name holds this text</source>
        <translation>Muestra en la tira solo los archivos cuyo nombre contiene este texto</translation>
    </message>
    <message>
        <source>The listed files; click one to show it</source>
        <translation>Los archivos de la lista; haga clic en uno para mostrarlo</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniaturas</translation>
    </message>
</context>
<context>
    <name>tessaly::ValueEditor</name>
    <message>
        <source>Not rated</source>
        <translation>Sin valorar</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 estrella</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 estrellas</translation>
    </message>
    <message>
        <source>one of the names in the list, or the stored number</source>
        <translation>uno de los nombres de la lista, o el número guardado</translation>
    </message>
    <message>
        <source>a date and time such as 2024-07-31 18:05:00</source>
        <translation>una fecha y hora como 2024-07-31 18:05:00</translation>
    </message>
    <message>
        <source>a date such as 2024-07-31</source>
        <translation>una fecha como 2024-07-31</translation>
    </message>
    <message>
        <source>decimal degrees from 0 to 180, such as 51.5074</source>
        <translation>grados decimales de 0 a 180, como 51.5074</translation>
    </message>
    <message>
        <source>an exposure time such as 1/250 s, 0.5 s or 2 s</source>
        <translation>un tiempo de exposición como 1/250 s, 0.5 s o 2 s</translation>
    </message>
    <message>
        <source>an F-number such as f/7.1 or 8</source>
        <translation>un número f como f/7.1 u 8</translation>
    </message>
    <message>
        <source>a rating of 0 to 5 stars</source>
        <translation>una valoración de 0 a 5 estrellas</translation>
    </message>
    <message>
        <source>the value as the raw box shows it</source>
        <translation>el valor tal como lo muestra el campo sin formato</translation>
    </message>
    <message>
        <source>The value by its name; the raw box below shows what the file stores</source>
        <translation>El valor por su nombre; el campo de abajo muestra lo que guarda el archivo</translation>
    </message>
    <message>
        <source>Date and time on the camera's clock</source>
        <translation>Fecha y hora según el reloj de la cámara</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>Decimal degrees; north or south, east or west is the reference property beside it</source>
        <translation>Grados decimales; el norte o el sur, el este o el oeste figura en la propiedad de referencia contigua</translation>
    </message>
    <message>
        <source>1 star; click the rating's last star again to clear it</source>
        <translation>1 estrella; haga clic otra vez en la última estrella para borrar la valoración</translation>
    </message>
    <message>
        <source>%1 stars; click the rating's last star again to clear it</source>
        <translation>%1 estrellas; haga clic otra vez en la última estrella para borrar la valoración</translation>
    </message>
    <message>
        <source>Exposure time: pick one or type it (1/250, 0.5 s, 2)</source>
        <translation>Tiempo de exposición: elíjalo o escríbalo (1/250, 0.5 s, 2)</translation>
    </message>
    <message>
        <source>F-number: pick one or type it (f/7.1, 7.1)</source>
        <translation>Número f: elíjalo o escríbalo (f/7.1, 7.1)</translation>
    </message>
</context>
</TS>