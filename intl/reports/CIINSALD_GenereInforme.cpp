// The net balances run: the statement, then the report to the printer or the viewer, the comma
// file of the rows or the regulator's balance file.
#include <QLineEdit>

#include "foundation/ArchivoXmlControl.h"
#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/LineaComas.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/reports/CIINSALD.h"
#include "intl/reports/LineasInforme.h"
#include "platform/ui/Mensajes.h"

namespace ciinsald_genere_informe_cpp {

QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }
QString Valor(const QString& caja) { return Funciones_Varias::ConviertaValorSql(caja, true); }
QString Literal(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }

}  // namespace ciinsald_genere_informe_cpp

QString CIINSALD::SentenciaInforme(const CIINSALD_Parametros& p) const {
  using ciinsald_genere_informe_cpp::Literal;
  using ciinsald_genere_informe_cpp::Valor;
  const QString fecha = Literal(Funciones_Varias::ConviertaFechaSql(p.txFecha));
  const QString cierre = QStringLiteral("\r\n,@sistema='VORTA'\r\n,@proceso='CIINSALD'\r\n,@empresa=") +
                         Literal(ModUtil::DevuelvaParametro("t")) + QStringLiteral("\r\n,@usuario=") +
                         Literal(ModUtil::DevuelvaParametro("u"));
  const QString filtros = QStringLiteral("\r\n @fecha=") + fecha + QStringLiteral("\r\n,@nem_dep=") +
                          Valor(p.txDepositante) + QStringLiteral("\r\n,@nem_suc=") + Valor(p.txSucursal) +
                          QStringLiteral("\r\n,@moneda=") + Valor(p.txMoneda) + QStringLiteral("\r\n,@cliente=") +
                          Valor(p.txCliente);
  if (p.destino == QLatin1String("XMLSALDOS"))
    return QStringLiteral("execute custodia..sp_INT_InformeCarteraXML") + filtros + QStringLiteral("\r\n,@num_isi=") +
           Valor(p.Isin) + cierre + QStringLiteral("\r\n,@tipo=") + Literal(p.Secciones());
  return QStringLiteral("execute custodia..sp_INT_InformeSaldosNetos") + filtros + QStringLiteral("\r\n,@isin=") +
         Valor(p.Isin) + QStringLiteral("\r\n,@tipo=") + Literal(p.Secciones()) + cierre;
}

bool CIINSALD::GenereInforme(const CIINSALD_Parametros& p) {
  CERUTINA::DevuelvaFechaHoraServidor(gFechaServidor, gHoraServidor, QStringLiteral("3"));
  AviseTablero(QStringLiteral("Obteniendo información de la base de datos..."));
  return CorraConsulta(SentenciaInforme(p), p.destino, PalabrasError::ConsultaPrimero,
                       [&](CorridaClasica& corrida) { Produzca(corrida, p); });
}

void CIINSALD::Produzca(CorridaClasica& corrida, const CIINSALD_Parametros& p) {
  if (p.destino == QLatin1String("ARCHIVO")) {
    AviseTablero(QStringLiteral("Generando el archivo texto ..."));
    const int filas = corrida.EscribaArchivo(CorridaClasica::kArchivoAscii, CorridaClasica::NombreConEmpresa(QStringLiteral("MEN.TXT")),
                                             QString(), [] {
                                               QStringList campos;
                                               for (int n = 1; n <= 10; ++n) campos << ciinsald_genere_informe_cpp::Columna(n);
                                               return LineaComas::Linea(campos);
                                             });
    CorridaClasica::AviseTransferidos(filas);
    return;
  }
  if (p.destino.startsWith(QLatin1String("XML"))) {
    GenereXml(p);
    return;
  }
  if (p.destino == QLatin1String("IMPRESORA")) {
    AviseTablero(QStringLiteral("Imprimiendo el informe..."));
    corrida.PrepareImpresora(CorridaClasica::Letra::Fija);
  } else {
    corrida.PrepareVisor();
  }
  InicieCorrida(corrida);
  gAnchoInforme = 130;
  estado.depositante = CERUTINA::AjusteIzquierda(ciinsald_genere_informe_cpp::Columna(5), 5) + QLatin1Char('-') +
                       ciinsald_genere_informe_cpp::Columna(6).trimmed();
  corrida.Encabece(NombreForma());
  do ImprimaLinea(corrida, p.opSi);
  while (Funciones_Varias::HayFila());
  ImprimaSubtotalTipo(corrida);
  ImprimaTotalMoneda(corrida);
  corrida.Termine();
}

void CIINSALD::GenereXml(const CIINSALD_Parametros& p) {
  const QString ruta = ArchivoXmlControl::EscojaArchivo(QStringLiteral("Geración del XML de Saldos"),
                                                        QStringLiteral("Saldos") + p.txDepositante + QStringLiteral(".xml"));
  if (ruta.isEmpty()) throw ErrorInforme{ErrorInforme::kCancelado, QString()};
  AviseTablero(QStringLiteral("Generando el archivo XML ..."));
  GenereXmlSaldos(ruta);
}

void CIINSALD::ImprimaLinea(CorridaClasica& corrida, bool porCliente) {
  using ciinsald_genere_informe_cpp::Columna;
  const QString depositante = CERUTINA::AjusteIzquierda(Columna(5), 5) + QLatin1Char('-') + Columna(6).trimmed();
  const QString cliente = Columna(3) + (restringido_ ? Columna(12) : QStringLiteral("acceso restringido"));
  const QString moneda = QLatin1Char('[') + Columna(10) + QStringLiteral("] ") + Columna(11).trimmed();
  const int seccion = Columna(1).trimmed().toInt();
  if (estado.cliente.isNull() && porCliente) {
    estado.cliente = cliente;
    ImprimaTituloCliente(corrida);
  }
  if (estado.moneda.isNull()) {
    estado.moneda = moneda;
    ImprimaTituloMoneda(corrida);
  }
  if (estado.seccion == 0) {
    estado.seccion = seccion;
    ImprimaTituloSeccion(corrida);
  }
  const bool otraMoneda = estado.moneda.mid(1, 2) != Columna(10);
  const bool otroCliente = estado.cliente.left(6) != Columna(3);
  const bool otraSeccion = estado.seccion != seccion;
  if (depositante != estado.depositante) {
    ImprimaSubtotalTipo(corrida);
    estado.seccion = seccion;
    ImprimaTotalMoneda(corrida);
    estado.moneda = moneda;
    estado.cliente = cliente;
    estado.depositante = depositante;
    SaltePagina(corrida, true);
    if (porCliente) ImprimaTituloCliente(corrida);
    ImprimaTituloMoneda(corrida);
    ImprimaTituloSeccion(corrida);
  } else if (!porCliente && (otraMoneda || otraSeccion)) {
    ImprimaSubtotalTipo(corrida);
    estado.seccion = seccion;
    if (otraMoneda) {
      ImprimaTotalMoneda(corrida);
      estado.moneda = moneda;
      ImprimaTituloMoneda(corrida);
    }
    ImprimaTituloSeccion(corrida);
  } else if (porCliente && (otroCliente || otraMoneda || otraSeccion)) {
    ImprimaSubtotalTipo(corrida);
    estado.seccion = seccion;
    if (otroCliente || otraMoneda) {
      ImprimaTotalMoneda(corrida);
      estado.moneda = moneda;
      if (otroCliente) {
        estado.cliente = cliente;
        ImprimaTituloCliente(corrida);
      }
      ImprimaTituloMoneda(corrida);
    }
    ImprimaTituloSeccion(corrida);
  }
  const ModUtil::NumeroDecimal saldo = LineasInforme::Numero(Columna(4));
  const QString linea = QString(5, QLatin1Char(' ')) + CERUTINA::AjusteIzquierda(Columna(2), 12) + QString(3, QLatin1Char(' ')) +
                        CERUTINA::AjusteIzquierda(Columna(7), 6) + QString(3, QLatin1Char(' ')) +
                        CERUTINA::AjusteIzquierda(Columna(8), 5) + QString(3, QLatin1Char(' ')) +
                        CERUTINA::AjusteIzquierda(Columna(9), 12) + QString(3, QLatin1Char(' ')) +
                        CERUTINA::AjusteIzquierda(Columna(3), 6) + QString(4, QLatin1Char(' ')) +
                        CERUTINA::AjusteDerecha(ModUtil::FormateeConMascara(Columna(4), QStringLiteral("###,###,###,##0.00")), 18);
  SaltePagina(corrida, false);
  corrida.Escriba(linea);
  estado.subtotal += saldo;
  estado.totalMoneda += saldo;
}
