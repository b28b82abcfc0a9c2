/*
 * Shows the operations a receiver gets in one transfer, with how much of each is already assigned
 * to clients. The constructor gives RecibidosTraspaso the boxes, query and fields; the base then
 * calls LleneOtrosCampos for the names and AbraClientes to open the client list of the current
 * operation.
 */
#include "intl/transfers/CIMADETT.h"

#include <QGroupBox>
#include <QLineEdit>
#include <cmath>

#include "foundation/ConVal.h"
#include "intl/transfers/CIMACLTR.h"
#include "platform/ui/EjecutorModal.h"

// Inicie comes last because it takes the field list, whose rows point to the boxes created first.
CIMADETT::CIMADETT(std::int32_t traspaso, QWidget* padre)
    : RecibidosTraspaso(traspaso, "CIMADETT", "Operaciones a recibir", "Operaciones",
                        {{"Traspaso", 780, "#,##0"}, {"Fecha", 840}, {"Operación", 1200}, {"Cst", 600},
                         {"Cuenta", 750}, {"ISIN", 1380}, {"Valor facial", 1500, "#,##0.00"}},
                        padre) {
  datos_->setTitle(QStringLiteral("Datos de la operación a recibir"));
  txOperacion = Caja("txOperacion", "Número de operación");
  txCod_custodio = Caja("txCod_custodio", "Código de custodio");
  txNom_custodio = Caja("txNom_custodio", "");
  txCod_cuenta = Caja("txCod_cuenta", "Código de cuenta");
  txNom_cuenta = Caja("txNom_cuenta", "");
  txNem_emi = Caja("txNem_emi", "Emisión");
  txNem_ins = Caja("txNem_ins", "");
  txCod_emi = Caja("txCod_emi", "");
  txFacial = CajaMonto("txFacial", "Valor facial");
  txAsignado = CajaMonto("txAsignado", "Asignado");
  txSaldo = CajaMonto("txSaldo", "Saldo");
  txTimestamp = Caja("txTimestamp", "", false);

  Pantalla.tabla = QStringLiteral("INT_DETALLE_RECIBO_INT");
  // The operation is third in this list, matching both its grid heading and position 3 in the
  // field table.
  Pantalla.Sql_consulta_original = QStringLiteral(
      "t.traspaso,convert(char(10),t.fecha_inclusion,3),d.operacion,\r\nd.cod_custodio,num_cuenta,cod_emi,facial");
  // No account table is joined, unlike on the sending side: a received operation can be split
  // among several clients, who are kept in a table of their own.
  Pantalla.Sql_fuente =
      QStringLiteral("custodia..INT_TRASPASO_DIRECTO t,custodia..INT_DETALLE_RECIBO_INT d,\r\ncustodia..INT_CUSTODIO u");
  Pantalla.Sql_condicion_fija = QStringLiteral("t.traspaso=d.traspaso and d.cod_custodio=u.cod_custodio");
  Pantalla.Sql_orden = QStringLiteral("t.traspaso,d.operacion");

  using enum claCampo::Bandera;
  constexpr unsigned kPC = kPropio | kConsultable;
  std::vector<FilaCampo> campos = CamposTraspaso();
  // The operation is the only key among these rows, and none has kIncluible or kModificable, so
  // they can be searched but not typed in as data. The balance is computed by the query: a face
  // value of 1,000 with 400 assigned gives 600.
  const std::vector<FilaCampo> propios = {
      {txOperacion, "d", "operacion", "C", kLlave | kConsultable, 3, "Número de la operación", {}, 12},
      {txCod_custodio, "d", "cod_custodio", "N", kPC, 0, "Código de custodio"},
      {txNom_custodio, "u", "nom_custodio", "C", kSinTabla | kConsultable, 0, "Nombre del custodio"},
      {txCod_cuenta, "d", "num_cuenta", "C", kPC, 0, "Número de cuenta en custodio", {}, 15},
      {txNom_cuenta, {}, {}, "C", 0, 0, "Nombre de la cuenta"},
      {txNem_emi, "d", "nem_emi", "C", kPC, 0, "Código de emisor", {}, 5},
      {txNem_ins, "d", "nem_ins", "C", kPC, 0, "Código de instrumento", {}, 5},
      {txCod_emi, "d", "cod_emi", "C", kPC, 0, "Número de Isin", {}, 10},
      {txFacial, "d", "facial", "N", kPC | kMonto, 0, "Valor facial a traspasar"},
      {txAsignado, "d", "asignado", "N", kPC | kMonto, 0, "Valor facial asignado"},
      {txSaldo, {}, "d.facial-d.asignado", "N", kSinTabla | kConsultable | kMonto, 0, "Saldo"},
      {txTimestamp, "d", "timestamp", "TS", kPropio, 0, "Variable para uso del VUVIR, tipo TIMESTAMP"},
  };
  campos.insert(campos.end(), propios.begin(), propios.end());
  Inicie(campos);
}

// Fills the custodian's and the account's names from their codes; the account's name has no column
// in the query.
void CIMADETT::LleneOtrosCampos() {
  bool encontrado = false;
  ConVal::ValideCustodio(*txCod_custodio, *txNom_custodio, false, encontrado);
  ConVal::ValideCuentaCustodio(*txCod_custodio, *txCod_cuenta, *txNom_cuenta, false, encontrado);
}

void CIMADETT::AbraClientes() {
  // Rounding to the nearest whole number avoids losing one to truncation, as with 41.9999, which
  // gives 42; blank text gives 0. The dialog is a local object, so it lasts exactly as long as
  // this call.
  CIMACLTR clientes(static_cast<std::int32_t>(std::llround(txTraspaso->text().trimmed().toDouble())),
                    txOperacion->text(), this);
  plataforma::MuestreModal(clientes);
}
