#include "shell/ServidorIngreso.h"

#include "foundation/Globales.h"
#include "foundation/ModUtil_Parametros.h"
#include "platform/os/LineaComandos.h"

namespace ServidorIngreso {

QString ValorInterruptorS() {
  const QString linea = plataforma::LineaComandosReal();
  const int inicio = linea.indexOf(QStringLiteral("-S"), 0, Qt::CaseInsensitive);
  if (inicio < 0) return {};
  const int desde = inicio + 2;
  const int fin = linea.indexOf(QStringLiteral(" -"), desde);
  return linea.mid(desde, fin < 0 ? -1 : fin - desde).trimmed();
}

QString ServidorElegido(const QStringList& alias, const QString& servidor) {
  const QString valor = ValorInterruptorS();
  if (valor.isEmpty()) return servidor;
  for (const QString& a : alias)
    if (!a.isEmpty() && valor.startsWith(a, Qt::CaseInsensitive)) return a;
  return servidor;
}

QStringList AliasServidores() {
  QStringList alias;
  for (const QString& a : ModUtil::LeaSistemasIni(QStringLiteral("AliasServidores")).split(QLatin1Char(',')))
    if (!a.trimmed().isEmpty()) alias << a.trimmed();
  return alias;
}

QString AliasDesarrollo() { return ModUtil::LeaSistemasIni(QStringLiteral("ServidorDesarrollo")); }

QString ServidorDeInicio() {
  const QString candidatos[] = {ModUtil::DevuelvaParametro("s"),
                                ModUtil::LeaSistemasIni(QStringLiteral("server")),
                                qEnvironmentVariable("DSQUERY"),
                                ModUtil::LeaSistemasIni(QStringLiteral("ServidorDefecto"))};
  for (const QString& s : candidatos)
    if (!s.isEmpty()) return s;
  return QStringLiteral("(local)");
}

void CompleteServidorYEstacion() {
  if (gServidor.isEmpty()) gServidor = ServidorDeInicio();
  if (gEstacion.isEmpty()) gEstacion = ModUtil::DevuelvaParametro("w");
  if (gEstacion.isEmpty()) gEstacion = ModUtil::LeaSistemasIni(QStringLiteral("workstation"));
}

}  // namespace ServidorIngreso
