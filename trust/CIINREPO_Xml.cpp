#include "trust/CIINREPO_Xml.h"

#include <functional>

#include "foundation/ArchivoXmlControl.h"
#include "foundation/CERUTINA.h"
#include "foundation/DigitoVerificador.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/NumeroDecimal.h"

namespace CIINREPO_Xml {
namespace ciinrepo_xml_cpp {

QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }

// A currency amount: rounded to four places, written without zeros after the point.
QString TextoMoneda(int columna) {
  const std::optional<ModUtil::NumeroDecimal> monto = ModUtil::LeaNumero(Columna(columna));
  if (!monto) throw ErrorInforme{13, QStringLiteral("No coinciden los tipos")};
  return monto->Redondeado(4).Texto();
}

QString ConMascara(int columna, const QString& mascara) {
  return ModUtil::FormateeConMascara(Columna(columna), mascara);
}

// The rows from the current one on, each turned into its record and its two summed columns.
struct Totales {
  int registros = 0;
  ModUtil::NumeroDecimal suma2, suma3;
};

bool Escriba(const QString& ruta, const QString& raiz, int columnaCrc2, int columnaCrc3,
             const std::function<void(ArchivoXmlControl&)>& registro) {
  if (!ArchivoXmlControl::ConfirmeSobreescritura(ruta)) {
    ModUtil::CanceleResultados();
    return false;
  }
  ArchivoXmlControl archivo(raiz);
  Totales totales;
  try {
    do {
      totales.suma2 += ModUtil::LeaNumeroInicial(Columna(columnaCrc2));
      totales.suma3 += ModUtil::LeaNumeroInicial(Columna(columnaCrc3));
      ++totales.registros;
      registro(archivo);
    } while (Funciones_Varias::HayFila());
  } catch (...) {
    ModUtil::CanceleResultados();
    throw;
  }
  archivo.FijeControles(QString::number(totales.registros), ArchivoXmlControl::FormaGeneral(totales.suma2),
                        ArchivoXmlControl::FormaGeneral(totales.suma3));
  archivo.Guarde(ruta);
  ArchivoXmlControl::AviseRegistros(totales.registros);
  return true;
}

void RegistroTripartito(ArchivoXmlControl& archivo) {
  const bool compra = Columna(9).trimmed() == QLatin1String("2");
  NodoXml& fila = archivo.AgregueRegistro(compra ? QStringLiteral("buyOpenSet") : QStringLiteral("sellOpenSet"));
  fila.Agregue(QStringLiteral("account"), CuentaPosicion(Columna(7), Columna(1)));
  fila.Agregue(QStringLiteral("isin"), Columna(5));
  fila.Agregue(QStringLiteral("nominalQuantity"), Columna(6));
  fila.Agregue(QStringLiteral("totalFacialValue"), Columna(2));
  fila.Agregue(QStringLiteral("settlementDate"), Columna(3));
  fila.Agregue(QStringLiteral("totalTradeValue"), Columna(8));
  fila.Agregue(QStringLiteral("contractCode"), Columna(4));
}

void RegistroAporte(ArchivoXmlControl& archivo) {
  NodoXml& fila = archivo.AgregueRegistro(QStringLiteral("Aportes"));
  fila.Agregue(QStringLiteral("PuestoVendedor"), Columna(1));
  fila.Agregue(QStringLiteral("TipoAporte"), Columna(2));
  fila.Agregue(QStringLiteral("Cuenta"), Columna(3));
  fila.Agregue(QStringLiteral("Isin"), Columna(4));
  fila.Agregue(QStringLiteral("MonedaInstrumento"), Columna(5));
  fila.Agregue(QStringLiteral("MonedaGarantia"), Columna(6));
  fila.Agregue(QStringLiteral("TotalFacial"), TextoMoneda(7));
  fila.Agregue(QStringLiteral("PrecioValoracion"), ConMascara(8, QStringLiteral("#####0.00000000")));
  fila.Agregue(QStringLiteral("MontoValorado"), TextoMoneda(9));
  fila.Agregue(QStringLiteral("PortafolioGarantia"), Columna(10));
  fila.Agregue(QStringLiteral("TipoCambio"), ConMascara(11, QStringLiteral("#####0.00000000")));
  fila.Agregue(QStringLiteral("MontoMargen"), TextoMoneda(12));
  fila.Agregue(QStringLiteral("PorcentajeMargen"), ConMascara(13, QStringLiteral("#####0.00")));
  fila.Agregue(QStringLiteral("MontoCumplimiento"), TextoMoneda(14));
  fila.Agregue(QStringLiteral("PorcentajeCumplimiento"), ConMascara(15, QStringLiteral("#####0.00")));
}

}  // namespace ciinrepo_xml_cpp

QString CuentaPosicion(const QString& entidad, const QString& cuenta) {
  const QString base = QStringLiteral("02") + (entidad.isEmpty() ? QStringLiteral("000") : entidad) +
                       QStringLiteral("000") + cuenta;
  // The text goes with a placeholder at its end, which the routine never weighs.
  const int digito = DigitoVerificador::CalculeDigitoVerificador(3, (base + QLatin1Char('0')).toStdString(),
                                                                 "1234567891234567");
  return base + QString::number(digito);
}

bool GenereXmlReportosTripartitos(const QString& ruta) {
  return ciinrepo_xml_cpp::Escriba(ruta, QStringLiteral("RepoPositions"), 6, 2, ciinrepo_xml_cpp::RegistroTripartito);
}

bool GenereXmlAportes(const QString& ruta) {
  return ciinrepo_xml_cpp::Escriba(ruta, QStringLiteral("ArchivoAportes"), 7, 9, ciinrepo_xml_cpp::RegistroAporte);
}

}  // namespace CIINREPO_Xml
