#include "actions/BatchAction.h"

#include "actions/PairedDeletion.h"
#include "common/NodeAccess.h"
#include "document/JpegXml.h"
#include "writer/CreateNode.h"
#include "writer/WriteJpeg.h"

namespace tessaly {

namespace {

bool HasChildElement(XmlNode node) {
  for (XmlNode child = node.firstChild(); child; child = child.nextSibling()) {
    if (child.isElement()) return true;
  }
  return false;
}

// Reads file with every decode option on into doc (white space kept, so
// texts of blanks survive). A failure the reader leaves stays in failure.
void LoadFileDocument(const std::string& file, XmlDocument& doc, PendingFailure& failure, ErrorReporter& reporter) {
  std::string text;
  {
    JpegXml reader;
    bool changesMade = false;
    text = reader.XMLtranslate(file, true, true, true, changesMade);
    if (reader.failure()) failure.raise(reader.failure().failure());
  }
  doc = XmlDocument();
  doc.setValidateOnParse(true);
  doc.setPreserveWhiteSpace(true);
  if (!doc.loadXML(text)) {
    const XmlParseError& e = doc.parseError();
    reporter.ReportError(
        e.reason + " line:" + std::to_string(e.line) + " pos:" + std::to_string(e.linepos) + " src:" + e.srcText,
        failure);
  }
}

}  // namespace

std::string BatchDefinitionsXPath(bool showTechnical) {
  return showTechnical ? "//*[not(@vis='2')]" : "//*[not(@vis>'0')]";
}

XmlNodeList BatchDefinitions(const XmlDocument& definitions, bool showTechnical) {
  return definitions.selectNodes(BatchDefinitionsXPath(showTechnical));
}

std::string SetRefusal(XmlNode def) {
  if (AttributeText(def, "d").empty()) return kNoDataTypeMessage;
  if (HasChildElement(def)) return kContainerValueMessage;
  return "";
}

FileChange ApplyBatchAction(const std::string& file, const BatchAction& action, ErrorReporter& reporter,
                            PendingFailure& failure) {
  failure.clear();
  if (action.kind == BatchKind::Set) {
    if (std::string refusal = SetRefusal(action.definition); !refusal.empty()) {
      failure.raise(kFailureFormat, refusal);
      return FileChange::Failed;
    }
  }
  XmlDocument doc;
  LoadFileDocument(file, doc, failure, reporter);
  if (failure) reporter.ReportError("loadXML", failure);
  // The file goes on with whatever loaded; usually nothing is found then.
  failure.clear();

  const std::string path = NodePath(action.definition);
  XmlNode target = doc.selectSingleNode(path);
  bool changed = false;
  if (action.kind == BatchKind::Delete) {
    if (target) {
      XmlNode parent = target.parentNode();
      if (!parent || !parent.removeChild(target, failure)) {
        if (!failure) failure.raise(kFailureNoNode, kNoNodeText);
        return FileChange::Failed;
      }
      RemovePairedElements(doc, path);
      changed = true;
    }
  } else {
    if (!target) {
      target = CreateNode(doc, action.definition, reporter, failure);
      // CreateNode reported its failures itself.
      if (failure) return FileChange::Failed;
    }
    // A directory found in the file keeps its entries whatever its definition says.
    if (HasChildElement(target)) {
      failure.raise(kFailureFormat, kContainerValueMessage);
      return FileChange::Failed;
    }
    if (target.text() != action.value) {
      if (!target.setText(action.value, failure)) {
        if (!failure) failure.raise(kFailureFormat, "The value cannot be stored in the document");
        return FileChange::Failed;
      }
      changed = true;
    }
  }
  if (!changed) return FileChange::Untouched;
  WriteJpeg(doc, file, reporter, failure);
  return failure ? FileChange::Failed : FileChange::Rewritten;
}

BatchResult RunBatch(const std::vector<std::string>& files, const BatchAction& action, Progress& progress,
                     ErrorReporter& reporter) {
  BatchResult result;
  progress.setRange(0, static_cast<std::int64_t>(files.size()) - 1);
  progress.setValue(0);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string& file = files[i];
    progress.setLabel(file);
    progress.setValue(static_cast<std::int64_t>(i));
    progress.processEvents();
    if (progress.cancelled()) {
      result.outcome = BatchOutcome::Cancelled;
      return result;
    }
    ++result.filesVisited;
    PendingFailure failure;
    switch (ApplyBatchAction(file, action, reporter, failure)) {
      case FileChange::Untouched:
        break;
      case FileChange::Rewritten:
        ++result.filesRewritten;
        break;
      case FileChange::Failed:
        reporter.ReportError(file, failure);
        result.outcome = BatchOutcome::Failed;
        result.failedFile = file;
        return result;
    }
  }
  return result;
}

}  // namespace tessaly
