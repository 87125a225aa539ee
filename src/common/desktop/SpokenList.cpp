/*
 * Joins items into a phrase through translatable patterns, so each language can choose its own
 * separators.
 */
#include "common/desktop/SpokenList.h"

#include <QCoreApplication>

namespace tessaly {

namespace {
struct Lists {
  Q_DECLARE_TR_FUNCTIONS(tessaly::SpokenList)
};
}  // namespace

QString SpokenList(const QStringList& items) {
  if (items.isEmpty()) return {};
  QString joined = items.front();
  // Stops before the last item, which "and" joins: for a, b, c this makes "a, b".
  for (qsizetype i = 1; i + 1 < items.size(); ++i) joined = Lists::tr("%1, %2").arg(joined, items[i]);
  return items.size() == 1 ? joined : Lists::tr("%1 and %2").arg(joined, items.back());
}

}  // namespace tessaly
