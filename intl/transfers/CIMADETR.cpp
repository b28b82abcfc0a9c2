/*
 * Maintains the operations a sender gives away in one transfer, on top of DetalleTraspaso. The
 * constructor creates the boxes, describes the table and its fields to the Pantalla engine, wires
 * the pickers and starts the base with Inicie. Saving is intercepted in BotonPropio, which lets
 * the engine store a line only if it is of the same issue as the transfer's other lines and passes
 * the one-client rule for shares.
 */
#include "intl/transfers/CIMADETR.h"

#include <QGroupBox>
#include <QLineEdit>

#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "picklists/CICDOPECUS.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/Mensajes.h"

// The boxes have to exist before the field table, which stores their pointers, and before the
// labels tied to them. The last four columns have width 0: they carry key values of the row that
// the user need not see.
CIMADETR::CIMADETR(std::int32_t traspaso, QWidget* padre)
    : DetalleTraspaso(traspaso, "CIMADETR", "Operaciones a traspasar", "Operaciones", false,
                      {{"Traspaso", 780, "#,##0"}, {"Fecha", 840}, {"Operación", 1200}, {"Cliente", 690},
                       {"Cst", 600}, {"Cuenta", 750}, {"ISIN", 1380}, {"Valor facial", 1500, "#,##0.00"},
                       {"Emisor", 0}, {"Instrumento", 0}, {"Cuenta", 0}, {"Subcuenta", 0}},
                      padre) {
  datos_->setTitle(QStringLiteral("Datos de la operación a traspasar"));
  txOperacion = Caja("txOperacion", "Número de operación");
  txCod_custodio = Caja("txCod_custodio", "Código de custodio");
  txNom_custodio = Caja("txNom_custodio", "");
  txCod_cuenta = Caja("txCod_cuenta", "Código de cuenta");
  txNom_cuenta = Caja("txNom_cuenta", "");
  txNem_emi = Caja("txNem_emi", "Emisión");
  txNem_ins = Caja("txNem_ins", "");
  txCod_emi = Caja("txCod_emi", "");
  txIsin = Caja("txIsin", "", false);
  txCod_cta = Caja("txCod_cta", "", false);
  txCod_sub = Caja("txCod_sub", "", false);
  txCliente = Caja("txCliente", "Código de cliente");
  txNombreCliente = Caja("txNombreCliente", "");
  txFacial = CajaMonto("txFacial", "Valor facial");
  txTimestamp = Caja("txTimestamp", "", false);

  Pantalla.tabla = QStringLiteral("INT_DETALLE_TRASPASO_INT");
  // Twelve columns in the order of the grid headings; a field's position is its 1-based place
  // here, so facial is 8 and d.cod_sub is 12.
  Pantalla.Sql_consulta_original =
      QStringLiteral("t.traspaso,convert(char(10),t.fecha_inclusion,3),d.operacion,d.cod_cta+d.cod_sub,\r\n"
                     "d.cod_custodio,num_cuenta,cod_emi,facial,d.nem_emi,d.nem_ins,d.cod_cta,d.cod_sub");
  Pantalla.Sql_fuente = QStringLiteral(
      "custodia..INT_TRASPASO_DIRECTO t,custodia..INT_DETALLE_TRASPASO_INT d,\r\n"
      "custodia..INT_CUSTODIO u, marbo..CECUENTA c");
  // The client is looked up under dep_ent and suc_ent, the delivering side, because these
  // operations leave the sender's clients.
  Pantalla.Sql_condicion_fija = QStringLiteral(
      "t.traspaso=d.traspaso and d.cod_custodio=u.cod_custodio and\r\n"
      "t.dep_ent=c.nem_dep and t.suc_ent=c.nem_suc and d.cod_cta=c.cod_cta and d.cod_sub=c.cod_sub");
  Pantalla.Sql_orden = QStringLiteral("t.traspaso,d.operacion,d.cod_cta,d.cod_sub");
  Pantalla.SP_alta = claPantalla::NombreProcedimiento(QStringLiteral("sp_alta_"), Pantalla.tabla);
  // These two names shorten TRASPASO to TRA, so they are written out; only the insert procedure's
  // name is derived from the table.
  Pantalla.SP_baja = QStringLiteral("sp_baja_INT_DETALLE_TRA_INT");
  Pantalla.SP_cambio = QStringLiteral("sp_cambio_INT_DETALLE_TRA_INT");

  using enum claCampo::Bandera;
  constexpr unsigned kIB = kIncluible | kConsultable;
  std::vector<FilaCampo> campos = CamposTraspaso();
  // Among these rows only txFacial has kModificable: an existing line can change its amount, while
  // operation, custodian, account, issue and client are its key.
  const std::vector<FilaCampo> propios = {
      {txOperacion, "d", "operacion", "C", kLlave | kIB, 3, "Número de la operación", {}, 12},
      {txCod_custodio, "d", "cod_custodio", "N", kLlave | kIB, 5, "Código de custodio"},
      {txNom_custodio, "u", "nom_custodio", "C", kSinTabla | kConsultable, 0, "Nombre del custodio"},
      {txCod_cuenta, "d", "num_cuenta", "C", kLlave | kIB, 6, "Número de cuenta en custodio", {}, 15},
      {txNom_cuenta, {}, {}, "C", 0, 0, "Nombre de la cuenta"},
      {txNem_emi, "d", "nem_emi", "C", kLlave | kIB, 9, "Código de emisor", {}, 5},
      {txNem_ins, "d", "nem_ins", "C", kLlave | kIB, 10, "Código de instrumento", {}, 5},
      {txCod_emi, "d", "cod_emi", "C", kLlave | kIB, 7, "Número de Isin", {}, 10},
      {txIsin, {}, {}, "C", 0, 0, "Código de Isin"},
      {txCod_cta, "d", "cod_cta", "C", kLlave, 11, "Código de cuenta cliente"},
      {txCod_sub, "d", "cod_sub", "C", kLlave, 12, "Código de sub-cuenta cliente"},
      {txCliente, {}, "d.cod_cta+d.cod_sub", "C", kSinTabla | kIB, 0, "Código de cliente"},
      {txNombreCliente, {}, "c.des_cta+c.des_suc", "C", kSinTabla | kConsultable, 0, "Nombre de cliente"},
      {txFacial, "d", "facial", "N", kPropio | kIB | kModificable | kMonto, 8, "Valor facial a traspasar"},
      {txTimestamp, "t", "timestamp", "TS", kPropio, 0, "Variable para uso del VUVIR, tipo TIMESTAMP"},
  };
  // The transfer's own fields from the base come first and these follow, in a single list for the
  // engine.
  campos.insert(campos.end(), propios.begin(), propios.end());

  etOperacion = Etiqueta("etOperacion", txOperacion);
  etCod_custodio = Etiqueta("etCod_custodio", txCod_custodio);
  etCod_cuenta = Etiqueta("etCod_cuenta", txCod_cuenta);
  etEmision = Etiqueta("etEmisión", txNem_emi);
  // This picker checks I_o_M() inside EscojaOperacion, because it may also clear the custodian
  // before the list opens.
  etOperacion->alClic = [this] { EscojaOperacion(); };
  etCod_custodio->alClic = [this] { ConVal::EscojaCustodio(*txCod_custodio, true); };
  etCod_cuenta->alClic = [this] { ConVal::EscojaCuentaCustodio(*txCod_custodio, *txCod_cuenta, true); };
  etEmision->alClic = [this] { ConVal::EscojaEmision(*txIsin, *txNem_emi, *txNem_ins, *txCod_emi); };
  plataforma::InstaleSalida(txCod_custodio, [this] {
    bool encontrado = false;
    if (Pantalla.I_o_M()) ConVal::ValideCustodio(*txCod_custodio, *txNom_custodio, true, encontrado);
  });
  plataforma::InstaleSalida(txCod_cuenta, [this] {
    bool encontrado = false;
    if (Pantalla.I_o_M()) ConVal::ValideCuentaCustodio(*txCod_custodio, *txCod_cuenta, *txNom_cuenta, true, encontrado);
  });
  // Last, since it takes the finished field list and relies on the table, SQL and procedure names
  // set above.
  Inicie(campos);
}

// The account's name has no column in the field table, so it can only come from this lookup, which
// needs both the custodian and the account code.
void CIMADETR::LleneOtrosCampos() {
  bool encontrado = false;
  ConVal::ValideCustodio(*txCod_custodio, *txNom_custodio, false, encontrado);
  ConVal::ValideCuentaCustodio(*txCod_custodio, *txCod_cuenta, *txNom_cuenta, false, encontrado);
}

// True means the key has been dealt with, and that includes a refused save, so the base does not
// go on to store it. The second check runs only if the first passes, which keeps a line wrong on
// both counts from being refused twice.
bool CIMADETR::BotonPropio(const QString& clave) {
  if (clave != QLatin1String("grabar")) return false;
  if (MismaEmision() && UnClienteEnAcciones()) Pantalla.Menu(clave);
  return true;
}

// Looks for a stored line of the same transfer that differs in issuer, instrument or series; one
// difference is enough. The first line of a transfer finds none and passes. If the stored lines
// have series A and B is entered, the query returns them and the save is refused.
bool CIMADETR::MismaEmision() {
  ModUtil::EjecuteSql(
      QStringLiteral("select operacion from custodia..INT_DETALLE_TRASPASO_INT where traspaso=") +
      ModUtil::FormateeNumeroSql(txTraspaso->text()) + QStringLiteral(" and (nem_emi!=") +
      ModUtil::EncierreEnComillas(txNem_emi->text()) + QStringLiteral(" or nem_ins!=") +
      ModUtil::EncierreEnComillas(txNem_ins->text()) + QStringLiteral(" or cod_emi!=") +
      ModUtil::EncierreEnComillas(txCod_emi->text()) + QLatin1Char(')'));
  // The answer is taken before the result is cancelled, and the result is cancelled before the
  // message box can hold things up.
  const bool otra = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  if (otra)
    plataforma::MsgBox(QStringLiteral("Solo es permitido realizar traspasos para una misma emisión"),
                       plataforma::vbCritical);
  return !otra;
}

// Both sides join account and sub-account in the same order, so stored 012 and 345 compare as
// 012345 with the boxes' text.
bool CIMADETR::UnClienteEnAcciones() {
  return UnSoloClienteEnAcciones(txTraspaso->text(), "INT_DETALLE_TRASPASO_INT", "cod_cta+cod_sub",
                                 txCod_cta->text() + txCod_sub->text());
}

void CIMADETR::EscojaOperacion() {
  if (!Pantalla.I_o_M()) return;
  bool numero = false;
  if (txCod_custodio->text().trimmed().toDouble(&numero) <= 0 && numero) txCod_custodio->clear();
  CICDOPECUS::MuestreSobre(*this);
}
