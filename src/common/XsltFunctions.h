/*
 * Typed pointers to libxslt's entry points, so callers reach the library through this table rather
 * than by linking to it. Each type is taken with decltype from libxslt's own header; naming a
 * function there does not need its symbol, and a call with wrong arguments still fails to compile.
 */
#pragma once
// The functions of libxslt the program calls, bound when the first
// transformation loads the library (xmllib::xslt in XmlLibrary.h).
#include <libxslt/documents.h>
#include <libxslt/imports.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

namespace tessaly::xmllib {

// The members have no initial value: each pointer must be set before it is called.
struct XsltFunctions {
  decltype(&xsltParseStylesheetDoc) parseStylesheetDoc;
  decltype(&xsltFreeStylesheet) freeStylesheet;
  decltype(&xsltNextImport) nextImport;
  decltype(&xsltNewTransformContext) newTransformContext;
  decltype(&xsltFreeTransformContext) freeTransformContext;
  decltype(&xsltNewSecurityPrefs) newSecurityPrefs;
  decltype(&xsltFreeSecurityPrefs) freeSecurityPrefs;
  decltype(&xsltSetSecurityPrefs) setSecurityPrefs;
  decltype(&xsltSecurityForbid) securityForbid;
  decltype(&xsltSetCtxtSecurityPrefs) setCtxtSecurityPrefs;
  decltype(&xsltApplyStylesheetUser) applyStylesheetUser;
  decltype(&xsltSaveResultTo) saveResultTo;
  decltype(&xsltSetGenericErrorFunc) setGenericErrorFunc;
  decltype(&xsltSetLoaderFunc) setLoaderFunc;
};

}  // namespace tessaly::xmllib
