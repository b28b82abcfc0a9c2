// The regulator's balance file: one accountSet a row of the current result, from the current row
// on, with the sums of nominal quantities and face values and the count as control totals.
#include "foundation/ArchivoXmlControl.h"
#include "foundation/CERUTINA.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/reports/CIINSALD.h"
#include "intl/reports/LineasInforme.h"

namespace ciinsald_genere_xml_saldos_cpp {

QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }

// Available "01", blocked "02", pledged or annotated "03".
QString EstadoCuenta(const QString& seccion) {
  const QString s = seccion.trimmed();
  if (s == QLatin1String("1")) return QStringLiteral("01");
  if (s == QLatin1String("5")) return QStringLiteral("02");
  if (s == QLatin1String("4")) return QStringLiteral("03");
  return QString();
}

}  // namespace ciinsald_genere_xml_saldos_cpp

bool CIINSALD::GenereXmlSaldos(const QString& ruta) {
  using ciinsald_genere_xml_saldos_cpp::Columna;
  if (!ArchivoXmlControl::ConfirmeSobreescritura(ruta)) {
    ModUtil::CanceleResultados();
    return false;
  }
  ArchivoXmlControl archivo(QStringLiteral("balanceFile"));
  ModUtil::NumeroDecimal nominal, facial;
  int filas = 0;
  do {
    NodoXml& fila = archivo.AgregueRegistro(QStringLiteral("accountSet"));
    fila.Agregue(QStringLiteral("account"), LineasInforme::CuentaReceptor(Columna(6), Columna(3)));
    fila.Agregue(QStringLiteral("isin"), Columna(2));
    fila.Agregue(QStringLiteral("nominalQuantity"), Columna(5));
    fila.Agregue(QStringLiteral("totalFacialValue"), Columna(4));
    fila.Agregue(QStringLiteral("stateAccountId"), ciinsald_genere_xml_saldos_cpp::EstadoCuenta(Columna(1)));
    nominal += ModUtil::LeaNumeroInicial(Columna(5));
    facial += ModUtil::LeaNumeroInicial(Columna(4));
    ++filas;
  } while (Funciones_Varias::HayFila());
  archivo.FijeControles(ArchivoXmlControl::FormaGeneral(nominal), ArchivoXmlControl::FormaGeneral(facial),
                        ArchivoXmlControl::FormaGeneral(filas));
  archivo.Guarde(ruta);
  ArchivoXmlControl::AviseRegistros(filas);
  return true;
}
