// The desktop clipboard.
#pragma once

#include <QString>

namespace plataforma {

void CopieAlPortapapeles(const QString& texto);
QString TextoDelPortapapeles();

}  // namespace plataforma
