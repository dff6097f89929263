#include "Fonts.h"

#include <QtMath>

#include <cmath>

namespace {

// Windows faces named by records and dialogs that this platform lacks, and the installed face of
// the same kind and metrics that stands for each. Arial, Times New Roman and Courier New need no
// entry: the Liberation faces answer to those names.
struct Substitution {
  const char* windows;
  const char* installed;
};
constexpr Substitution kSubstitutions[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"MS Shell Dlg", "Liberation Sans"},
    {"MS Shell Dlg 2", "Liberation Sans"},
    {"System", "Liberation Sans"},
    {"MS Serif", "Liberation Serif"},
    {"Courier", "Liberation Mono"},
    {"Fixedsys", "Liberation Mono"},
    {"Terminal", "Liberation Mono"},
};

}  // namespace

QString famille_installee(const QString& family) {
  const QString name = family.trimmed();
  if (name.isEmpty()) return QStringLiteral("Arial");
  for (const Substitution& s : kSubstitutions)
    if (name.compare(QLatin1String(s.windows), Qt::CaseInsensitive) == 0) return QLatin1String(s.installed);
  return name;
}

QFont police(const QString& family, double points, bool bold, bool italic, bool underline) {
  QFont font(famille_installee(family));
  // Not a number draws at the smallest size.
  const double size = std::isnan(points) ? 0.0 : qMin(qAbs(points), kMaxFontPoints);
  font.setPixelSize(qMax(1, qRound(size * kPixelsParPoint)));
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}
