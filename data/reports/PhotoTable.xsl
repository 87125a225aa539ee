<?xml version="1.0" encoding="UTF-8"?>
<!--
  Tessaly report: an HTML page with one table row per listed file.

  The input is the collection the report builds: a root element JPEGs holding
  one JPEG element per file, as Tessaly reads it. Each JPEG element carries the
  attributes folder and fileName; the Exif block is JPEG/Exif, its main entries
  are JPEG/Exif/IFD elements whose id is the tag in four hex digits, the Exif
  directory entries are in JPEG/Exif/IFDE. Copy this file and change it to make
  reports of your own.

  The page must begin with the html element: the report takes its file
  extension from the first letters of the output, so no DOCTYPE is written.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>

  <xsl:template match="/JPEGs">
    <html>
      <head>
        <title>Tessaly Report</title>
        <style type="text/css">
          body { font-family: sans-serif; margin: 2em; color: #222; }
          h1 { font-size: 1.4em; }
          table { border-collapse: collapse; }
          th, td { border: 1px solid #bbb; padding: 0.3em 0.6em; text-align: left; vertical-align: top; }
          th { background: #e8eef4; }
          tr:nth-child(even) td { background: #f6f8fa; }
          td.number { text-align: right; white-space: nowrap; }
        </style>
      </head>
      <body>
        <h1>Tessaly Report</h1>
        <p><xsl:value-of select="count(JPEG)"/> files</p>
        <table>
          <tr>
            <th>File</th>
            <th>Title</th>
            <th>Date Taken</th>
            <th>Camera</th>
            <th>Exposure</th>
            <th>Size (pixels)</th>
          </tr>
          <xsl:apply-templates select="JPEG"/>
        </table>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="JPEG">
    <xsl:variable name="exif" select="Exif[1]"/>
    <tr>
      <td>
        <a href="file://{@folder}{@fileName}" title="{@folder}{@fileName}">
          <xsl:value-of select="@fileName"/>
        </a>
      </td>
      <td><xsl:call-template name="title"><xsl:with-param name="exif" select="$exif"/></xsl:call-template></td>
      <td class="number"><xsl:call-template name="date-taken"><xsl:with-param name="exif" select="$exif"/></xsl:call-template></td>
      <td><xsl:call-template name="camera"><xsl:with-param name="exif" select="$exif"/></xsl:call-template></td>
      <td class="number"><xsl:call-template name="exposure"><xsl:with-param name="exif" select="$exif"/></xsl:call-template></td>
      <td class="number"><xsl:call-template name="size"/></td>
    </tr>
  </xsl:template>

  <!-- The Windows title (UTF-16 tag 9C9B), else the image description 010E. -->
  <xsl:template name="title">
    <xsl:param name="exif"/>
    <xsl:variable name="windows" select="normalize-space($exif/IFD[@id='9C9B'])"/>
    <xsl:choose>
      <xsl:when test="$windows != ''"><xsl:value-of select="$windows"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="normalize-space($exif/IFD[@id='010E'])"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- Date taken (9003), else the date the file was last changed (0132). -->
  <xsl:template name="date-taken">
    <xsl:param name="exif"/>
    <xsl:variable name="taken" select="normalize-space($exif/IFDE/IFD[@id='9003'])"/>
    <xsl:choose>
      <xsl:when test="$taken != ''"><xsl:value-of select="$taken"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="normalize-space($exif/IFD[@id='0132'])"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- Model, with the make in front when the model does not already begin with it. -->
  <xsl:template name="camera">
    <xsl:param name="exif"/>
    <xsl:variable name="make" select="normalize-space($exif/IFD[@id='010F'])"/>
    <xsl:variable name="model" select="normalize-space($exif/IFD[@id='0110'])"/>
    <xsl:variable name="brand" select="substring-before(concat($make, ' '), ' ')"/>
    <xsl:choose>
      <xsl:when test="$model = ''"><xsl:value-of select="$make"/></xsl:when>
      <xsl:when test="$brand = '' or starts-with(translate($model, 'abcdefghijklmnopqrstuvwxyz', 'ABCDEFGHIJKLMNOPQRSTUVWXYZ'), translate($brand, 'abcdefghijklmnopqrstuvwxyz', 'ABCDEFGHIJKLMNOPQRSTUVWXYZ'))">
        <xsl:value-of select="$model"/>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="concat($brand, ' ', $model)"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- Exposure time, F-number and ISO speed: 1/160 s, f/7.1, ISO 100. -->
  <xsl:template name="exposure">
    <xsl:param name="exif"/>
    <xsl:variable name="time">
      <xsl:call-template name="exposure-time">
        <xsl:with-param name="value" select="$exif/IFDE/IFD[@id='829A']"/>
      </xsl:call-template>
    </xsl:variable>
    <xsl:variable name="aperture">
      <xsl:call-template name="rational">
        <xsl:with-param name="value" select="$exif/IFDE/IFD[@id='829D']"/>
      </xsl:call-template>
    </xsl:variable>
    <xsl:variable name="iso" select="normalize-space(substring-before(concat($exif/IFDE/IFD[@id='8827'], ','), ','))"/>
    <xsl:variable name="parts">
      <xsl:if test="$time != ''"><xsl:value-of select="concat(', ', $time, ' s')"/></xsl:if>
      <xsl:if test="$aperture != ''"><xsl:value-of select="concat(', f/', $aperture)"/></xsl:if>
      <xsl:if test="$iso != ''"><xsl:value-of select="concat(', ISO ', $iso)"/></xsl:if>
    </xsl:variable>
    <xsl:value-of select="substring($parts, 3)"/>
  </xsl:template>

  <!-- A rational numerator/denominator as a short decimal; empty when it is none. -->
  <xsl:template name="rational">
    <xsl:param name="value"/>
    <xsl:variable name="first" select="substring-before(concat($value, ','), ',')"/>
    <xsl:variable name="n" select="number(substring-before($first, '/'))"/>
    <xsl:variable name="d" select="number(substring-after($first, '/'))"/>
    <xsl:if test="$d &gt; 0 and $n = $n">
      <xsl:value-of select="format-number($n div $d, '0.#')"/>
    </xsl:if>
  </xsl:template>

  <!-- Exposure times below a second as 1/x, longer ones as seconds. -->
  <xsl:template name="exposure-time">
    <xsl:param name="value"/>
    <xsl:variable name="first" select="substring-before(concat($value, ','), ',')"/>
    <xsl:variable name="n" select="number(substring-before($first, '/'))"/>
    <xsl:variable name="d" select="number(substring-after($first, '/'))"/>
    <xsl:choose>
      <xsl:when test="not($d &gt; 0 and $n &gt; 0)"/>
      <xsl:when test="$n &gt;= $d"><xsl:value-of select="format-number($n div $d, '0.#')"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="concat('1/', format-number($d div $n, '0'))"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- Width x height from the frame header (its bytes: precision, height, width),
       else from the Exif pixel dimensions. -->
  <xsl:template name="size">
    <xsl:variable name="frame" select="APP1[@id='FFC0' or @id='FFC1' or @id='FFC2' or @id='FFC3'][1]"/>
    <xsl:choose>
      <xsl:when test="string-length($frame) &gt;= 10">
        <xsl:variable name="height">
          <xsl:call-template name="hex-number"><xsl:with-param name="hex" select="substring($frame, 3, 4)"/></xsl:call-template>
        </xsl:variable>
        <xsl:variable name="width">
          <xsl:call-template name="hex-number"><xsl:with-param name="hex" select="substring($frame, 7, 4)"/></xsl:call-template>
        </xsl:variable>
        <xsl:value-of select="concat($width, ' x ', $height)"/>
      </xsl:when>
      <xsl:when test="Exif[1]/IFDE/IFD[@id='A002'] != ''">
        <xsl:value-of select="concat(Exif[1]/IFDE/IFD[@id='A002'], ' x ', Exif[1]/IFDE/IFD[@id='A003'])"/>
      </xsl:when>
    </xsl:choose>
  </xsl:template>

  <!-- Upper-case hex digits to a number. -->
  <xsl:template name="hex-number">
    <xsl:param name="hex"/>
    <xsl:param name="sum" select="0"/>
    <xsl:choose>
      <xsl:when test="$hex = ''"><xsl:value-of select="$sum"/></xsl:when>
      <xsl:otherwise>
        <xsl:call-template name="hex-number">
          <xsl:with-param name="hex" select="substring($hex, 2)"/>
          <xsl:with-param name="sum" select="$sum * 16 + string-length(substring-before('0123456789ABCDEF', substring($hex, 1, 1)))"/>
        </xsl:call-template>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>
</xsl:stylesheet>
