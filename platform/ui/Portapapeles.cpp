#include "platform/ui/Portapapeles.h"

#include <QClipboard>
#include <QGuiApplication>

namespace plataforma {

void CopieAlPortapapeles(const QString& texto) { QGuiApplication::clipboard()->setText(texto); }
QString TextoDelPortapapeles() { return QGuiApplication::clipboard()->text(); }

}  // namespace plataforma
