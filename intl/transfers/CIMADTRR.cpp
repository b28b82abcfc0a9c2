#include "intl/transfers/CIMADTRR.h"

#include <QGroupBox>
#include <QLineEdit>
#include <cmath>

#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/transfers/CIMACLRE.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/Mensajes.h"

CIMADTRR::CIMADTRR(std::int32_t traspaso, QWidget* padre)
    : RecibidosTraspaso(traspaso, "CIMADTRR", "Títulos a recibir", "Titulos",
                        {{"Traspaso", 780, "#,##0"}, {"Fecha", 840}, {"Operación", 1200}, {"Cst", 600},
                         {"Título", 1200}, {"Valor facial", 1500, "#,##0.00"}},
                        padre) {
  datos_->setTitle(QStringLiteral("Datos del título a recibir"));
  txOperacion = Caja("txOperacion", "Operación");
  txCod_custodio = Caja("txCod_custodio", "Custodio");
  txNom_custodio = Caja("txNom_custodio", "");
  txTitulo = Caja("txTitulo", "Título");
  txNem_emi = Caja("txNem_emi", "Instrumento");
  txNem_ins = Caja("txNem_ins", "");
  txTasa = CajaMonto("txTasa", "Tasa");
  txNem_tas = Caja("txNem_tas", "");
  txPeriodicidad = CajaMonto("txPeriodicidad", "Period.", "#0");
  txFecha_vencim = Caja("txFecha_vencim", "Vencimiento");
  txFecha_pago = Caja("txFecha_pago", "Fecha pago");
  txFacial = CajaMonto("txFacial", "Valor facial");
  txAsignado = CajaMonto("txAsignado", "Asignado");
  txSaldo = CajaMonto("txSaldo", "Saldo");
  txTimestamp = Caja("txTimestamp", "", false);

  Pantalla.tabla = QStringLiteral("INT_TITULO_RECIBO_REG");
  Pantalla.Sql_consulta_original =
      QStringLiteral("t.traspaso,convert(char(10),t.fecha_inclusion,3),d.operacion,\r\ndt.cod_custodio,d.titulo,d.facial");
  Pantalla.Sql_fuente = QStringLiteral(
      "custodia..INT_TRASPASO_DIRECTO t,custodia..INT_TITULO_RECIBO_REG d,\r\n"
      "custodia..INT_CUSTODIO u, custodia..INT_DETALLE_RECIBO_REG dt");
  Pantalla.Sql_condicion_fija = QStringLiteral(
      "t.traspaso=dt.traspaso and dt.cod_custodio=u.cod_custodio\r\n"
      "and d.traspaso=dt.traspaso and d.operacion=dt.operacion\r\n");
  Pantalla.Sql_orden = QStringLiteral("t.traspaso,d.operacion,d.titulo");

  using enum claCampo::Bandera;
  constexpr unsigned kOC = kSinTabla | kConsultable;
  std::vector<FilaCampo> campos = CamposTraspaso();
  const std::vector<FilaCampo> propios = {
      {txOperacion, "d", "operacion", "C", kLlave | kConsultable, 3, "Número de la operación", {}, 12},
      {txCod_custodio, "dt", "cod_custodio", "N", kOC, 4, "Código de custodio"},
      {txNom_custodio, "u", "nom_custodio", "C", kOC, 0, "Nombre del custodio"},
      {txTitulo, "d", "titulo", "C", kLlave | kConsultable, 5, "Número de título", {}, 12},
      {txNem_emi, "dt", "nem_emi", "C", kOC, 0, "Código de emisor"},
      {txNem_ins, "dt", "nem_ins", "C", kOC, 0, "Código de instrumento"},
      {txTasa, "dt", "tasa", "N", kOC, 0, "Tasa de interés"},
      {txNem_tas, "dt", "nem_tas", "C", kOC, 0, "Nemotécnico tasa variable"},
      {txPeriodicidad, "dt", "periodicidad", "N", kOC, 0, "Periodicidad"},
      {txFecha_vencim, "dt", "fecha_vencim", "F", kOC, 0, "Fecha de vencimiento"},
      {txFecha_pago, "dt", "fecha_pago", "F", kOC, 0, "Fecha de pago"},
      {txFacial, "d", "facial", "N", kPropio | kConsultable | kMonto, 0, "Valor facial a traspasar"},
      {txAsignado, "d", "asignado", "N", kPropio | kConsultable | kMonto, 0, "Valor facial asignado"},
      {txSaldo, {}, "d.facial-d.asignado", "N", kOC | kMonto, 0, "Saldo"},
      {txTimestamp, "d", "timestamp", "TS", kPropio, 0, "Variable para uso del VUVIR, tipo TIMESTAMP"},
  };
  campos.insert(campos.end(), propios.begin(), propios.end());
  Inicie(campos);
}

// The operation's data, from the working database; kept as they were when no row comes.
void CIMADTRR::LleneOtrosCampos() {
  ModUtil::EjecuteSql(
      QStringLiteral("select tasa, nem_tas, periodicidad, convert(char(10),fecha_vencim,103), "
                     "convert(char(10),fecha_pago,103), nem_emi, nem_ins, cod_custodio\r\n"
                     "from INT_DETALLE_RECIBO_REG\r\nwhere traspaso=") +
      ModUtil::FormateeNumeroSql(txTraspaso->text()) + QStringLiteral(" and operacion=") +
      ModUtil::EncierreEnComillas(txOperacion->text()));
  if (Funciones_Varias::HayFila()) {
    QLineEdit* const destinos[] = {txTasa,  txNem_tas, txPeriodicidad, txFecha_vencim,
                                   txFecha_pago, txNem_emi, txNem_ins, txCod_custodio};
    for (int i = 0; i < 8; ++i) destinos[i]->setText(Funciones_Varias::DevuelvaColumna(i + 1));
  }
  ModUtil::CanceleResultados();
  bool encontrado = false;
  ConVal::ValideCustodio(*txCod_custodio, *txNom_custodio, false, encontrado);
}

void CIMADTRR::AbraClientes() {
  if (txEstado->text() != QLatin1String("C")) {
    plataforma::MsgBox(QStringLiteral("Solo puede asociar detalle a un traspaso que haya sido CERRADO por [") +
                       txDep_ent->text() + QLatin1Char(']'));
    return;
  }
  CIMACLRE clientes(static_cast<std::int32_t>(std::llround(txTraspaso->text().trimmed().toDouble())),
                    txOperacion->text(), txTitulo->text(), this);
  plataforma::MuestreModal(clientes);
}
