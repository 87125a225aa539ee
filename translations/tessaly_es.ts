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
        <translation>Uso: tessaly [ARCHIVO...]
     tessaly CARPETA

Tessaly muestra y edita los metadatos de los archivos JPEG.

Sin argumentos, pide una carpeta que examinar. Con archivos, los lista y
muestra el primero; con una carpeta, la examina con las opciones de
búsqueda guardadas en la última ejecución. Un nombre que no existe se
indica y se omite.

  -h, --help  mostrar este texto
  --version   mostrar la versión
  --          todo argumento posterior es un nombre
</translation>
    </message>
    <message>
        <source>tessaly: unknown option &apos;%1&apos;</source>
        <translation>tessaly: opción desconocida «%1»</translation>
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
        <source>Views and edits the metadata headers of JPEG files: the Exif properties, the file properties Title, Subject, Keywords and Comments, and the other segments. Sets or deletes one property in many files at once, exports a file&apos;s properties as XML, builds reports with XSL stylesheets and shows the pictures as a slide show.</source>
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
        <translation>Ca&amp;mpo</translation>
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
        <source>No file was changed.</source>
        <translation>No se cambió ningún archivo.</translation>
    </message>
    <message>
        <source>Set %1 on 1 file?</source>
        <translation>¿Establecer %1 en 1 archivo?</translation>
    </message>
    <message>
        <source>Delete %1 from 1 file?</source>
        <translation>¿Eliminar %1 de 1 archivo?</translation>
    </message>
    <message numerus="yes">
        <source>Set %1 on %n files?</source>
        <translation>
            <numerusform>¿Establecer %1 en %n archivo?</numerusform>
            <numerusform>¿Establecer %1 en %n archivos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %1 from %n files?</source>
        <translation>
            <numerusform>¿Eliminar %1 de %n archivo?</numerusform>
            <numerusform>¿Eliminar %1 de %n archivos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Set %1 on 1 file:</source>
        <translation>Establecer %1 en 1 archivo:</translation>
    </message>
    <message>
        <source>Delete %1 from 1 file:</source>
        <translation>Eliminar %1 de 1 archivo:</translation>
    </message>
    <message numerus="yes">
        <source>Set %1 on %n files:</source>
        <translation>
            <numerusform>Establecer %1 en %n archivo:</numerusform>
            <numerusform>Establecer %1 en %n archivos:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %1 from %n files:</source>
        <translation>
            <numerusform>Eliminar %1 de %n archivo:</numerusform>
            <numerusform>Eliminar %1 de %n archivos:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n cambiado</numerusform>
            <numerusform>%n cambiados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as they were</source>
        <translation>
            <numerusform>%n sin cambios</numerusform>
            <numerusform>%n sin cambios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped: not a JPEG file, cannot be read or read-only</source>
        <translation>
            <numerusform>%n omitido: no es un archivo JPEG, no se puede leer o es de solo lectura</numerusform>
            <numerusform>%n omitidos: no son archivos JPEG, no se pueden leer o son de solo lectura</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n con error</numerusform>
            <numerusform>%n con error</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not reached: the batch was cancelled</source>
        <translation>
            <numerusform>%n no alcanzado: se canceló la acción por lotes</numerusform>
            <numerusform>%n no alcanzados: se canceló la acción por lotes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not reached: the batch stopped at a failure</source>
        <translation>
            <numerusform>%n no alcanzado: la acción por lotes se detuvo en un error</numerusform>
            <numerusform>%n no alcanzados: la acción por lotes se detuvo en un error</numerusform>
        </translation>
    </message>
    <message>
        <source>Details names each file and why.</source>
        <translation>Los detalles indican cada archivo y el motivo.</translation>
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
        <translation>Palabras &amp;clave</translation>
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
        <translation>Título:</translation>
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
        <translation>Aña&amp;dir</translation>
    </message>
    <message>
        <source>Add new node</source>
        <translation>Añadir una propiedad nueva</translation>
    </message>
    <message>
        <source>&amp;Delete Node</source>
        <translation>Eli&amp;minar</translation>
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
        <translation>Generar &amp;informe</translation>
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
    <message>
        <source>Authors:</source>
        <translation>Autores:</translation>
    </message>
    <message>
        <source>Several authors are separated by ;</source>
        <translation>Separe varios autores con ;</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Derechos de autor:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Valoración:</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
</context>
<context>
    <name>tessaly::CurrentFile</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a JPEG file: it does not start with the JPEG start marker.</source>
        <translation>%1 no es un archivo JPEG: no empieza por el marcador de inicio de JPEG.</translation>
    </message>
    <message>
        <source>%1 has no image data: the file ends, or its header is damaged, before the picture begins. It can be neither shown nor saved.</source>
        <translation>%1 no tiene datos de imagen: el archivo termina, o su cabecera está dañada, antes de que empiece la imagen. No se puede mostrar ni guardar.</translation>
    </message>
    <message>
        <source>the maker note</source>
        <translation>la nota del fabricante</translation>
    </message>
    <message>
        <source>the thumbnail</source>
        <translation>la miniatura</translation>
    </message>
    <message>
        <source>the XMP packet</source>
        <translation>el paquete XMP</translation>
    </message>
    <message numerus="yes">
        <source>%n XMP packets</source>
        <translation>
            <numerusform>%n paquete XMP</numerusform>
            <numerusform>%n paquetes XMP</numerusform>
        </translation>
    </message>
    <message>
        <source>another FF E1 segment</source>
        <translation>otro segmento FF E1</translation>
    </message>
    <message numerus="yes">
        <source>%n other FF E1 segments</source>
        <translation>
            <numerusform>%n segmento FF E1 más</numerusform>
            <numerusform>%n segmentos FF E1 más</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep Maker Notes</source>
        <translation>«Conservar las notas del fabricante»</translation>
    </message>
    <message>
        <source>Keep Thumbnails</source>
        <translation>«Conservar las miniaturas»</translation>
    </message>
    <message>
        <source>Keep Non-standard Exif</source>
        <translation>«Conservar el Exif no estándar»</translation>
    </message>
    <message>
        <source>%1 will be removed because %2 is off</source>
        <comment>one part, one option</comment>
        <translation>Al guardar, Tessaly quitará %1 porque la opción %2 está desactivada</translation>
    </message>
    <message>
        <source>%1 will be removed because %2 are off</source>
        <comment>one part, options</comment>
        <translation>Al guardar, Tessaly quitará %1 porque las opciones %2 están desactivadas</translation>
    </message>
    <message>
        <source>%1 will be removed because %2 is off</source>
        <comment>parts, one option</comment>
        <translation>Al guardar, Tessaly quitará %1 porque la opción %2 está desactivada</translation>
    </message>
    <message>
        <source>%1 will be removed because %2 are off</source>
        <comment>parts, options</comment>
        <translation>Al guardar, Tessaly quitará %1 porque las opciones %2 están desactivadas</translation>
    </message>
    <message>
        <source>%1 was removed because %2 is off</source>
        <comment>one part, one option</comment>
        <translation>Tessaly quitó %1 porque la opción %2 está desactivada</translation>
    </message>
    <message>
        <source>%1 was removed because %2 are off</source>
        <comment>one part, options</comment>
        <translation>Tessaly quitó %1 porque las opciones %2 están desactivadas</translation>
    </message>
    <message>
        <source>%1 were removed because %2 is off</source>
        <comment>parts, one option</comment>
        <translation>Tessaly quitó %1 porque la opción %2 está desactivada</translation>
    </message>
    <message>
        <source>%1 were removed because %2 are off</source>
        <comment>parts, options</comment>
        <translation>Tessaly quitó %1 porque las opciones %2 están desactivadas</translation>
    </message>
    <message>
        <source>Not shown because %1 are off: %2. The file keeps it all unless you save an edit to it.</source>
        <translation>No se muestra porque las opciones %1 están desactivadas: %2. El archivo lo conserva todo mientras no guarde en él ningún cambio.</translation>
    </message>
    <message>
        <source>Not shown because %1 is off: %2. The file keeps it all unless you save an edit to it.</source>
        <translation>No se muestra porque la opción %1 está desactivada: %2. El archivo lo conserva todo mientras no guarde en él ningún cambio.</translation>
    </message>
    <message>
        <source>Save Changes to file %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Saved %1: %2.</source>
        <translation>%1 guardado: %2.</translation>
    </message>
    <message>
        <source>Internal XML document corrupt</source>
        <translation>El documento XML interno está dañado</translation>
    </message>
    <message>
        <source>Save XML File</source>
        <translation>Guardar el archivo XML</translation>
    </message>
    <message>
        <source>Saved the XML document as %1</source>
        <translation>Documento XML guardado como %1</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was loaded: another program wrote it.<byte value="xd"/>
<byte value="xd"/>
Reload it and apply your edits to it again, overwrite it with what is shown here (the other program&apos;s changes are lost), or cancel the save?</source>
        <translation>%1 ha cambiado en el disco desde que se cargó: otro programa lo ha escrito.<byte value="xd"/>
<byte value="xd"/>
¿Volver a cargarlo y aplicar de nuevo sus cambios, sobrescribirlo con lo que se muestra aquí (se pierden los cambios del otro programa) o cancelar el guardado?</translation>
    </message>
    <message>
        <source>&amp;Reload and Re-apply</source>
        <translation>&amp;Recargar y volver a aplicar</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n of your edits could not be made again: the other program removed the part of the file they were made in.</source>
        <translation>
            <numerusform>%n de sus cambios no se pudo volver a hacer: el otro programa quitó la parte del archivo en la que se hizo.</numerusform>
            <numerusform>%n de sus cambios no se pudieron volver a hacer: el otro programa quitó la parte del archivo en la que se hicieron.</numerusform>
        </translation>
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
    <name>tessaly::FilePropertiesPanel</name>
    <message>
        <source>The definitions file has no element %1</source>
        <translation>El archivo de definiciones no tiene ningún elemento %1</translation>
    </message>
    <message>
        <source>The text holds a character that cannot be stored</source>
        <translation>El texto contiene un carácter que no se puede guardar</translation>
    </message>
    <message>
        <source>Store failed %1</source>
        <translation>No se pudo guardar en %1</translation>
    </message>
</context>
<context>
    <name>tessaly::FindFiles</name>
    <message>
        <source>Folder not found</source>
        <translation>No se encontró la carpeta</translation>
    </message>
    <message>
        <source>No files found with search criteria specified.  Click &apos;Find Files&apos; button to try again.</source>
        <translation>No se encontró ningún archivo con los criterios de búsqueda indicados. Haga clic en el botón «Buscar» para volver a intentarlo.</translation>
    </message>
    <message numerus="yes">
        <source>List of files found (%n)</source>
        <translation>
            <numerusform>Lista de archivos encontrados (%n)</numerusform>
            <numerusform>Lista de archivos encontrados (%n)</numerusform>
        </translation>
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
    <name>tessaly::KeywordLoader</name>
    <message>
        <source>Open File</source>
        <translation>Abrir el archivo</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Leer el archivo</translation>
    </message>
    <message>
        <source>Load Keyword List</source>
        <translation>Cargar una lista de palabras clave</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>tessaly::MenuCommands</name>
    <message>
        <source>This photo holds no GPS position (GPS Latitude and GPS Longitude) to show on a map.</source>
        <translation>Esta foto no contiene ninguna posición GPS (Latitud GPS y Longitud GPS) que mostrar en un mapa.</translation>
    </message>
    <message>
        <source>The desktop has no map program or browser to show the position %1, %2.</source>
        <translation>El escritorio no tiene ningún programa de mapas ni navegador para mostrar la posición %1, %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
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
        <source>Type part of a property&apos;s name to narrow the list</source>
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
    <name>tessaly::NodeEditCommands</name>
    <message>
        <source>its 1 property</source>
        <translation>su única propiedad</translation>
    </message>
    <message numerus="yes">
        <source>its %n properties</source>
        <translation>
            <numerusform>su %n propiedad</numerusform>
            <numerusform>sus %n propiedades</numerusform>
        </translation>
    </message>
    <message>
        <source>the maker note</source>
        <extracomment>What a removed directory holds, after &quot;with&quot; in &quot;%1 with %2&quot;.</extracomment>
        <translation>la nota del fabricante</translation>
    </message>
    <message>
        <source>the thumbnail</source>
        <extracomment>What a removed directory holds, after &quot;with&quot; in &quot;%1 with %2&quot;.</extracomment>
        <translation>la miniatura</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%1 con %2</translation>
    </message>
    <message>
        <source>the entry %1</source>
        <translation>la entrada %1</translation>
    </message>
    <message>
        <source>Delete %1?<byte value="xd"/>
This removes %2.</source>
        <translation>¿Eliminar %1?<byte value="xd"/>
Esto quita %2.</translation>
    </message>
    <message>
        <source>The camera maker&apos;s own data cannot be made again once the file is saved.</source>
        <translation>Una vez guardado el archivo, los datos propios del fabricante de la cámara no se pueden volver a crear.</translation>
    </message>
    <message>
        <source>Edit &gt; Undo brings it back until the file is saved.</source>
        <translation>Editar &gt; Deshacer lo recupera mientras no se guarde el archivo.</translation>
    </message>
    <message>
        <source>the maker note</source>
        <comment>removed itself</comment>
        <extracomment>What the deletion removes, as the object of &quot;This removes %2.&quot;</extracomment>
        <translation>la nota del fabricante</translation>
    </message>
    <message>
        <source>the thumbnail</source>
        <comment>removed itself</comment>
        <extracomment>What the deletion removes, as the object of &quot;This removes %2.&quot;</extracomment>
        <translation>la miniatura</translation>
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
    <message>
        <source>Unexpected error - Node &apos;%1&apos; not found. Please reload the file.</source>
        <translation>Error inesperado: no se encontró la propiedad «%1». Vuelva a cargar el archivo.</translation>
    </message>
    <message>
        <source>The thumbnail&apos;s bytes are no picture that can be shown</source>
        <translation>Los bytes de la miniatura no forman una imagen que se pueda mostrar</translation>
    </message>
    <message>
        <source>Invalid thumbnail</source>
        <translation>Miniatura no válida</translation>
    </message>
</context>
<context>
    <name>tessaly::PeopleMessages</name>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o el directorio</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>No es un directorio</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es un directorio</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Se ha excedido la cuota de disco</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo o recurso ocupado</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>Save a copy elsewhere, or change its permissions.</source>
        <translation>Guarde una copia en otro sitio o cambie los permisos del archivo.</translation>
    </message>
    <message>
        <source>it is not a JPEG file</source>
        <translation>no es un archivo JPEG</translation>
    </message>
    <message>
        <source>It may be another kind of picture with a .jpg name; open it in a picture program and save it as JPEG.</source>
        <translation>Puede que sea otro tipo de imagen con un nombre .jpg; ábrala en un programa de imágenes y guárdela como JPEG.</translation>
    </message>
    <message>
        <source>its picture data is missing or damaged</source>
        <translation>sus datos de imagen faltan o están dañados</translation>
    </message>
    <message>
        <source>The file can be viewed in the tree, but a save could not copy its picture; keep the file as it is.</source>
        <translation>El archivo se puede ver en el árbol, pero al guardarlo no se podría copiar su imagen; deje el archivo como está.</translation>
    </message>
    <message>
        <source>another program changed it after Tessaly read it</source>
        <translation>otro programa lo cambió después de que Tessaly lo leyera</translation>
    </message>
    <message>
        <source>Press Reset to read it again, then make your edits once more.</source>
        <translation>Pulse «Restablecer» para volver a leerlo y haga de nuevo sus cambios.</translation>
    </message>
    <message>
        <source>another save of it has not finished</source>
        <translation>otro guardado del archivo no ha terminado</translation>
    </message>
    <message>
        <source>Wait a moment, then save again.</source>
        <translation>Espere un momento y vuelva a guardar.</translation>
    </message>
    <message>
        <source>its folder cannot be written to</source>
        <translation>no se puede escribir en su carpeta</translation>
    </message>
    <message>
        <source>Check the permissions of the folder, or save a copy elsewhere.</source>
        <translation>Compruebe los permisos de la carpeta o guarde una copia en otro sitio.</translation>
    </message>
    <message>
        <source>another program changed it while Tessaly opened it</source>
        <translation>otro programa lo cambió mientras Tessaly lo abría</translation>
    </message>
    <message>
        <source>it has other names (hard links) that would keep the old photo</source>
        <translation>tiene otros nombres (enlaces duros) que conservarían la foto antigua</translation>
    </message>
    <message>
        <source>Nothing was written. Edit a copy, or remove the other names first.</source>
        <translation>No se escribió nada. Edite una copia o quite antes los otros nombres.</translation>
    </message>
    <message>
        <source>it is not a regular file but a device or a pipe</source>
        <translation>no es un archivo normal, sino un dispositivo o una tubería</translation>
    </message>
    <message>
        <source>Choose a photo file.</source>
        <translation>Elija un archivo de foto.</translation>
    </message>
    <message>
        <source>of an error of the system (%1)</source>
        <translation>el sistema dio un error (%1)</translation>
    </message>
    <message>
        <source>Tessaly could not save %1 because %2.</source>
        <translation>Tessaly no pudo guardar %1 porque %2.</translation>
    </message>
    <message>
        <source>Tessaly could not read %1 because %2.</source>
        <translation>Tessaly no pudo leer %1 porque %2.</translation>
    </message>
    <message>
        <source>the system refused access to it or to its folder</source>
        <translation>el sistema denegó el acceso al archivo o a su carpeta</translation>
    </message>
    <message>
        <source>Check the permissions of the file and of its folder.</source>
        <translation>Compruebe los permisos del archivo y de su carpeta.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>Make room on the disk, then try again.</source>
        <translation>Libere espacio en el disco y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>se ha agotado su cuota de disco</translation>
    </message>
    <message>
        <source>its disk is read-only</source>
        <translation>su disco es de solo lectura</translation>
    </message>
    <message>
        <source>Save a copy on another disk.</source>
        <translation>Guarde una copia en otro disco.</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>el archivo ya no está</translation>
    </message>
    <message>
        <source>Search for the files again.</source>
        <translation>Vuelva a buscar los archivos.</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>no se pudo leer o escribir el disco</translation>
    </message>
    <message>
        <source>Check the disk, then try again.</source>
        <translation>Compruebe el disco y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>tessaly::Picture</name>
    <message>
        <source>File not found:</source>
        <translation>No se encontró el archivo:</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Imagen no válida</translation>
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
    <name>tessaly::PropertyTree</name>
    <message>
        <source>Internal JpegXml document error</source>
        <translation>Error en el documento JpegXml interno</translation>
    </message>
    <message>
        <source>The tree has no node with the key %1</source>
        <translation>El árbol no tiene ningún nodo con la clave %1</translation>
    </message>
    <message>
        <source>The key %1 is not unique in the tree</source>
        <translation>La clave %1 no es única en el árbol</translation>
    </message>
    <message>
        <source>Unexpected error - Load leaf %1 failed</source>
        <translation>Error inesperado: no se pudo cargar %1 en el árbol</translation>
    </message>
</context>
<context>
    <name>tessaly::RefusalTexts</name>
    <message>
        <source>This node is Required - it can&apos;t be deleted.</source>
        <translation>Esta propiedad es obligatoria: no se puede eliminar.</translation>
    </message>
    <message>
        <source>This node is Required - its value can&apos;t be set.</source>
        <translation>Esta propiedad es obligatoria: no se puede establecer su valor.</translation>
    </message>
    <message>
        <source>I don&apos;t know what type of data this node requires - can&apos;t set its value.</source>
        <translation>No se sabe qué tipo de datos requiere esta propiedad: no se puede establecer su valor.</translation>
    </message>
    <message>
        <source>This node holds other nodes - its value can&apos;t be set, only the values of the nodes inside it.</source>
        <translation>Esta propiedad contiene otras: no se puede establecer su valor, solo los de las propiedades que contiene.</translation>
    </message>
    <message>
        <source>an even number of hexadecimal digits (0-9, A-F), two for each byte</source>
        <translation>un número par de dígitos hexadecimales (0-9, A-F), dos por byte</translation>
    </message>
    <message>
        <source>text without zero characters</source>
        <translation>un texto sin caracteres nulos</translation>
    </message>
    <message>
        <source>a whole number from 0 to 65535 (several separated by commas)</source>
        <translation>un número entero de 0 a 65535 (varios separados por comas)</translation>
    </message>
    <message>
        <source>a whole number from 0 to 4294967295 (several separated by commas)</source>
        <translation>un número entero de 0 a 4294967295 (varios separados por comas)</translation>
    </message>
    <message>
        <source>a fraction n/d of two whole numbers from 0 to 4294967295, such as 1/250 (several separated by commas)</source>
        <translation>una fracción n/d de dos números enteros de 0 a 4294967295, como 1/250 (varias separadas por comas)</translation>
    </message>
    <message>
        <source>a date and time &quot;YYYY:MM:DD HH:MM:SS&quot;, such as 2024:06:30 14:05:09</source>
        <translation>una fecha y hora «AAAA:MM:DD HH:MM:SS», como 2024:06:30 14:05:09</translation>
    </message>
    <message>
        <source>a date &quot;YYYY:MM:DD&quot;, such as 2024:06:30</source>
        <translation>una fecha «AAAA:MM:DD», como 2024:06:30</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a value this property can hold.<byte value="xd"/>
Expected %3.</source>
        <translation>%1: «%2» no es un valor que esta propiedad pueda tener.<byte value="xd"/>
Se espera %3.</translation>
    </message>
</context>
<context>
    <name>tessaly::ReportCommand</name>
    <message>
        <source>Open Report</source>
        <translation>Abrir un informe</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>tessaly::ReportContexts</name>
    <message>
        <source>Exif write failed</source>
        <translation>No se pudieron escribir los datos Exif</translation>
    </message>
    <message>
        <source>Exif Offset Calculation failed</source>
        <translation>No se pudieron calcular los desplazamientos Exif</translation>
    </message>
    <message>
        <source>Exif section - calculate data length</source>
        <translation>Sección Exif: cálculo de la longitud de los datos</translation>
    </message>
    <message>
        <source>Temp file write failed</source>
        <translation>No se pudo escribir el archivo temporal</translation>
    </message>
    <message>
        <source>Temp file write integer</source>
        <translation>Archivo temporal: no se pudo escribir el entero</translation>
    </message>
    <message>
        <source>Temp file write long</source>
        <translation>Archivo temporal: no se pudo escribir el valor largo</translation>
    </message>
    <message>
        <source>Temp file write string</source>
        <translation>Archivo temporal: no se pudo escribir el texto</translation>
    </message>
    <message>
        <source>Write to</source>
        <translation>Escritura en</translation>
    </message>
    <message>
        <source>Create node failed</source>
        <translation>No se pudo crear la propiedad:</translation>
    </message>
    <message>
        <source>Checking file contents</source>
        <translation>Comprobación del contenido de los archivos</translation>
    </message>
    <message>
        <source>Transform XML</source>
        <translation>Transformación XML</translation>
    </message>
    <message>
        <source>Create file</source>
        <translation>Creación del archivo</translation>
    </message>
    <message>
        <source>Write file</source>
        <translation>Escritura del archivo</translation>
    </message>
</context>
<context>
    <name>tessaly::ShellVerbs</name>
    <message>
        <source>The desktop has no program set up to open this kind of file.</source>
        <translation>El escritorio no tiene ningún programa configurado para abrir este tipo de archivo.</translation>
    </message>
    <message>
        <source>OS Properties needs a file manager that shows the properties of files (the desktop service org.freedesktop.FileManager1), and none is available on this desktop.</source>
        <translation>«Propiedades en el gestor de archivos» necesita un gestor de archivos que muestre las propiedades de los archivos (el servicio de escritorio org.freedesktop.FileManager1), y no hay ninguno disponible en este escritorio.</translation>
    </message>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>No se puede mostrar el contenido de la ayuda. No hay ninguna ayuda asociada a este proyecto.</translation>
    </message>
    <message>
        <source>The desktop&apos;s browser could not be started to show %1</source>
        <translation>No se pudo iniciar el navegador del escritorio para mostrar %1</translation>
    </message>
</context>
<context>
    <name>tessaly::SlideDetails</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>the photo&apos;s title in quotes</comment>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>tessaly::SlideForm</name>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>There are no pictures to show.</source>
        <translation>No hay imágenes que mostrar.</translation>
    </message>
    <message>
        <source>(paused)</source>
        <translation>(en pausa)</translation>
    </message>
    <message>
        <source>Press ESC or click the image to exit show,
left/right arrow to skip slides,
space to pause/unpause.</source>
        <translation>Esc o un clic en la imagen cierra la presentación,
flecha izquierda/derecha para pasar imágenes,
barra espaciadora para pausar o seguir.</translation>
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
    <name>tessaly::SpokenList</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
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
        <source>decimal degrees from 0 to %1, such as 51.5074</source>
        <translation>grados decimales de 0 a %1, como 51.5074</translation>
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
        <source>Date and time on the camera&apos;s clock</source>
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
        <source>1 star; click the rating&apos;s last star again to clear it</source>
        <translation>1 estrella; haga clic otra vez en la última estrella para borrar la valoración</translation>
    </message>
    <message>
        <source>%1 stars; click the rating&apos;s last star again to clear it</source>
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
