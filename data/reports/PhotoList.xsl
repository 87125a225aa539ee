<?xml version="1.0" encoding="UTF-8"?>
<!--
  Tessaly report: a plain-text list, one paragraph per listed file.

  The input is the collection the report builds: a root element JPEGs holding
  one JPEG element per file, as Tessaly reads it, with the attributes folder
  and fileName. Entries of the main directory are JPEG/Exif/IFD elements whose
  id is the tag in four hex digits; the Exif directory is JPEG/Exif/IFDE and
  the GPS directory JPEG/Exif/IFDG. The output does not begin with "<", so the
  report is saved as a .txt file.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="text" encoding="UTF-8"/>

  <xsl:variable name="nl" select="'&#10;'"/>

  <xsl:template match="/JPEGs">
    <xsl:value-of select="concat('Tessaly Report: ', count(JPEG), ' files', $nl, $nl)"/>
    <xsl:apply-templates select="JPEG"/>
  </xsl:template>

  <xsl:template match="JPEG">
    <xsl:variable name="exif" select="Exif[1]"/>
    <xsl:value-of select="concat(@folder, @fileName, $nl)"/>
    <xsl:call-template name="line">
      <xsl:with-param name="name" select="'Title'"/>
      <xsl:with-param name="value">
        <xsl:choose>
          <xsl:when test="normalize-space($exif/IFD[@id='9C9B']) != ''">
            <xsl:value-of select="normalize-space($exif/IFD[@id='9C9B'])"/>
          </xsl:when>
          <xsl:otherwise><xsl:value-of select="normalize-space($exif/IFD[@id='010E'])"/></xsl:otherwise>
        </xsl:choose>
      </xsl:with-param>
    </xsl:call-template>
    <xsl:call-template name="line">
      <xsl:with-param name="name" select="'Subject'"/>
      <xsl:with-param name="value" select="normalize-space($exif/IFD[@id='9C9F'])"/>
    </xsl:call-template>
    <xsl:call-template name="line">
      <xsl:with-param name="name" select="'Keywords'"/>
      <xsl:with-param name="value" select="normalize-space($exif/IFD[@id='9C9E'])"/>
    </xsl:call-template>
    <xsl:call-template name="line">
      <xsl:with-param name="name" select="'Taken'"/>
      <xsl:with-param name="value" select="normalize-space($exif/IFDE/IFD[@id='9003'])"/>
    </xsl:call-template>
    <xsl:call-template name="line">
      <xsl:with-param name="name" select="'Camera'"/>
      <xsl:with-param name="value" select="normalize-space(concat($exif/IFD[@id='010F'], ' / ', $exif/IFD[@id='0110']))"/>
    </xsl:call-template>
    <xsl:call-template name="line">
      <xsl:with-param name="name" select="'Position'"/>
      <xsl:with-param name="value">
        <xsl:if test="$exif/IFDG/IFD[@id='0002'] != ''">
          <xsl:call-template name="degrees"><xsl:with-param name="value" select="$exif/IFDG/IFD[@id='0002']"/></xsl:call-template>
          <xsl:value-of select="concat(' ', $exif/IFDG/IFD[@id='0001'], ', ')"/>
          <xsl:call-template name="degrees"><xsl:with-param name="value" select="$exif/IFDG/IFD[@id='0004']"/></xsl:call-template>
          <xsl:value-of select="concat(' ', $exif/IFDG/IFD[@id='0003'])"/>
        </xsl:if>
      </xsl:with-param>
    </xsl:call-template>
    <xsl:value-of select="$nl"/>
  </xsl:template>

  <!-- One "name: value" line, left out when the value is empty. -->
  <xsl:template name="line">
    <xsl:param name="name"/>
    <xsl:param name="value"/>
    <xsl:if test="normalize-space($value) != '' and normalize-space($value) != '/'">
      <xsl:value-of select="concat('  ', $name, ': ', $value, $nl)"/>
    </xsl:if>
  </xsl:template>

  <!-- Degrees, minutes, seconds (three rationals) as decimal degrees: 43.4674. -->
  <xsl:template name="degrees">
    <xsl:param name="value"/>
    <xsl:variable name="d" select="substring-before(concat($value, ','), ',')"/>
    <xsl:variable name="rest" select="substring-after($value, ',')"/>
    <xsl:variable name="m" select="substring-before(concat($rest, ','), ',')"/>
    <xsl:variable name="s" select="substring-after($rest, ',')"/>
    <xsl:variable name="total"
        select="substring-before($d, '/') div substring-after($d, '/')
              + substring-before($m, '/') div substring-after($m, '/') div 60
              + substring-before($s, '/') div substring-after($s, '/') div 3600"/>
    <xsl:if test="$total = $total"><xsl:value-of select="format-number($total, '0.0000')"/></xsl:if>
  </xsl:template>
</xsl:stylesheet>
