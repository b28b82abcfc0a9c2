// The regulator's movements file: one accountmovements a run of rows with the same account, ISIN
// and state, its movements inside; totals of the face values of type "01", of the other types,
// and of the operation codes. The writer reports its own failures and writes nothing then.
#include "foundation/ArchivoXmlControl.h"
#include "foundation/CERUTINA.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/reports/CIINMOVCUS.h"
#include "intl/reports/LineasInforme.h"
#include "platform/ui/Mensajes.h"

namespace ciinmovcus_genere_xml_movimientos_cpp {

QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }

// The movement's date: as delivered; the start date at midnight when it has none; for type "03"
// the end date with the movement's time.
QString FechaSaldo(const QString& desde, const QString& hasta) {
  const QString fecha = Columna(2);
  if (Columna(13).trimmed() == QLatin1String("03")) return hasta + QLatin1Char(' ') + fecha.mid(11);
  if (fecha.trimmed().isEmpty()) return desde + QStringLiteral(" 00:00:00 AM");
  return fecha;
}

struct Totales {
  ModUtil::NumeroDecimal tipo01, otros, operaciones;
  int movimientos = 0;
};

void AgregueMovimiento(NodoXml& grupo, Totales& t, const QString& desde, const QString& hasta) {
  NodoXml& m = grupo.Agregue(QStringLiteral("movements"));
  m.Agregue(QStringLiteral("balanceDate"), FechaSaldo(desde, hasta));
  m.Agregue(QStringLiteral("operationCode"), Columna(17));
  m.Agregue(QStringLiteral("operationId"), Columna(18).isEmpty() ? Columna(3) : Columna(18));
  m.Agregue(QStringLiteral("partNumber"), Columna(15));
  m.Agregue(QStringLiteral("transactionPlace"), Columna(14));
  m.Agregue(QStringLiteral("movementType"), Columna(13));
  m.Agregue(QStringLiteral("totalFacialValue"), Columna(8));
  const ModUtil::NumeroDecimal facial = ModUtil::LeaNumeroInicial(Columna(8));
  (Columna(13) == QLatin1String("01") ? t.tipo01 : t.otros) += facial;
  // The running sum of the codes is a whole number after each movement, halves to even.
  t.operaciones = (t.operaciones + ModUtil::LeaNumeroInicial(Columna(17))).Redondeado(0, ModUtil::Redondeo::MitadAlPar);
  ++t.movimientos;
}

}  // namespace ciinmovcus_genere_xml_movimientos_cpp

bool CIINMOVCUS::GenereXmlMovimientos(const QString& ruta, const QString& desde, const QString& hasta) {
  using namespace ciinmovcus_genere_xml_movimientos_cpp;
  if (!ArchivoXmlControl::ConfirmeSobreescritura(ruta)) {
    ModUtil::CanceleResultados();
    return false;
  }
  try {
    ArchivoXmlControl archivo(QStringLiteral("movementsFile"));
    Totales t;
    bool hay = true;
    while (hay) {
      // The digit follows from the rest of the account, so the whole account keys the group.
      const auto llaveDeFila = [] {
        return LineasInforme::CuentaReceptor(Columna(11), Columna(7)) + QLatin1Char('|') + Columna(16) +
               QLatin1Char('|') + Columna(12);
      };
      const QString llave = llaveDeFila();
      NodoXml& grupo = archivo.AgregueRegistro(QStringLiteral("accountmovements"));
      grupo.Agregue(QStringLiteral("account"), LineasInforme::CuentaReceptor(Columna(11), Columna(7)));
      grupo.Agregue(QStringLiteral("isin"), Columna(16));
      grupo.Agregue(QStringLiteral("stateAccountId"), Columna(12));
      do {
        AgregueMovimiento(grupo, t, desde, hasta);
        hay = Funciones_Varias::HayFila();
      } while (hay && llaveDeFila() == llave);
    }
    archivo.FijeControles(ArchivoXmlControl::FormaGeneral(t.tipo01), ArchivoXmlControl::FormaGeneral(t.otros),
                          t.operaciones.Texto());
    archivo.Guarde(ruta);
    ArchivoXmlControl::AviseRegistros(t.movimientos);
    return true;
  } catch (const ErrorInforme& error) {
    ModUtil::CanceleResultados();
    plataforma::MsgBox(QStringLiteral("Error al generar el archivo XML de movimientos\n") + QString::number(error.numero) +
                       QLatin1Char(' ') + error.descripcion);
    return false;
  }
}
