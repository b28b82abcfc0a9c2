// What the three local runs share: their checks in order around the destination-first frame, the
// comma columns and the end of the report.
#include <QLineEdit>
#include <tuple>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/LineaComas.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/reports/CIINPROVEN.h"
#include "platform/ui/Mensajes.h"

bool CIINPROVEN::CorraLocal(const CIINPROVEN_Parametros& p, const std::function<QString(CorridaClasica&)>& sentencia,
                            const ArchivoCorrida& archivo, const std::function<void(CorridaClasica&)>& informe) {
  bool completa = false;
  // The first function answers whether to go on, hence the negation: PideMoneda returns true when
  // it had to ask. Missing dates turn into an empty statement after TieneFechas has shown its
  // message.
  const bool bien = CorraDestinoPrimero(
      p.destino, [&] { return !PideMoneda(p); },
      [&](CorridaClasica& corrida) { return TieneFechas(p) ? sentencia(corrida) : QString(); }, archivo,
      [&](CorridaClasica& corrida) {
        // The page counter is global, so each report sets it back before printing its first
        // heading.
        gContadorPaginas = 0;
        informe(corrida);
      },
      &completa);
  // Both are needed: a run can end without an error and still not have reached its end.
  return bien && completa;
}

bool CIINPROVEN::PideMoneda(const CIINPROVEN_Parametros& p) {
  // True means that the currency is missing and the run must stop, the opposite sense of
  // TieneFechas. The comma file goes ahead without one.
  if (p.destino == QLatin1String("ARCHIVO") || !p.txMoneda.isEmpty()) return false;
  plataforma::MsgBox(QStringLiteral("Debe indicar una moneda"));
  txMoneda->setFocus();
  return true;
}

bool CIINPROVEN::TieneFechas(const CIINPROVEN_Parametros& p) {
  // The initial date is looked at first and the first blank one ends the check, so two blank dates
  // give one message.
  for (const auto& [fecha, caja, mensaje] : {std::tuple{p.txDesde, txDesde, "Debe indicar una fecha inicial"},
                                             std::tuple{p.txHasta, txHasta, "Debe indicar una fecha final"}}) {
    if (!fecha.isEmpty()) continue;
    plataforma::MsgBox(QString::fromUtf8(mensaje));
    caja->setFocus();
    return false;
  }
  return true;
}

QString CIINPROVEN::ColumnasConComas(std::initializer_list<int> columnas) {
  QStringList campos;
  for (int n : columnas) campos << Funciones_Varias::DevuelvaColumna(n);
  return LineaComas::Linea(campos);
}

// The closing line, centred and not counted.
void CIINPROVEN::FinDelReporte(CorridaClasica& corrida, const QString& texto) {
  corrida.Escriba(CERUTINA::Centre(texto, 130), false);
}
