#include "platform/os/ConfiguracionRegional.h"

#include <array>
#include <utility>

#include "platform/os/Carpetas.h"
#include "platform/os/PerfilPrivado.h"

namespace plataforma {
namespace configuracion_regional_cpp {

// What a workstation configured as the programs expect holds.
constexpr std::array<std::pair<const char*, const char*>, 9> kValoresCorrectos{{
    {"iCurrDigits", "2"},
    {"iDigits", "2"},
    {"sDecimal", "."},
    {"sMonDecimalSep", "."},
    {"sThousand", ","},
    {"sMonThousandSep", ","},
    {"sShortDate", "dd/MM/yyyy"},
    {"sTimeFormat", "hh:mm:ss tt"},
    {"iMeasure", "0"},
}};

QString ValorCorrecto(const QString& clave) {
  for (const auto& [nombre, valor] : kValoresCorrectos)
    if (clave.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0)
      return QString::fromLatin1(valor);
  return {};
}

}  // namespace configuracion_regional_cpp

QString LeaConfiguracionRegional(const QString& clave) {
  // The defaults hold no trailing blanks, so LeaPerfil gives them back unchanged.
  return LeaPerfil(RutaArchivoConfiguracion(QStringLiteral("win.ini")), QStringLiteral("intl"),
                   clave, configuracion_regional_cpp::ValorCorrecto(clave));
}

}  // namespace plataforma
