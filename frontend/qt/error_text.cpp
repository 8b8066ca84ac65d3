#include "error_text.h"

namespace melorin {

QString ErrorBoxText(const std::string& message) {
  QString text = QString::fromStdString(message);
  if (!text.isEmpty() && text.back() > QLatin1Char('.')) text += QLatin1Char('.');
  return text;
}

}  // namespace melorin
