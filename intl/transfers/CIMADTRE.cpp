#include "intl/transfers/CIMADTRE.h"

#include <QGroupBox>
#include <QLineEdit>

#include "intl/transfers/CIPRTDAT.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"

CIMADTRE::CIMADTRE(std::int32_t traspaso, QWidget* padre)
    : DetalleTraspaso(traspaso, "CIMADTRE", "Títulos a traspasar", "Titulos", true,
                      {{"Traspaso", 780, "#,##0"}, {"Fecha", 840}, {"Operación", 1200}, {"Título", 1200},
                       {"Cliente", 690}, {"Valor facial", 1500, "#,##0.00"}, {"Cuenta", 0}, {"Subcuenta", 0}},
                      padre) {
  datos_->setTitle(QStringLiteral("Datos del título a traspasar"));
  txOperacion = Caja("txOperacion", "Número de operación");
  txTitulo = Caja("txTitulo", "Número de título");
  txCod_cta = Caja("txCod_cta", "", false);
  txCod_sub = Caja("txCod_sub", "", false);
  txCliente = Caja("txCliente", "Código de cliente");
  txNombreCliente = Caja("txNombreCliente", "");
  txFacial = CajaMonto("txFacial", "Valor facial");
  txTimestamp = Caja("txTimestamp", "", false);

  Pantalla.tabla = QStringLiteral("INT_DETALLE_TRASPASO_REG");
  Pantalla.Sql_consulta_original = QStringLiteral(
      "t.traspaso,convert(char(10),t.fecha_inclusion,3),d.operacion,d.titulo,\r\n"
      "d.cod_cta+d.cod_sub,facial,d.cod_cta,d.cod_sub");
  Pantalla.Sql_fuente =
      QStringLiteral("custodia..INT_TRASPASO_DIRECTO t,custodia..INT_DETALLE_TRASPASO_REG d,\r\nmarbo..CECUENTA c");
  Pantalla.Sql_condicion_fija = QStringLiteral(
      "t.traspaso=d.traspaso and t.dep_ent=c.nem_dep and t.suc_ent=c.nem_suc and \r\n"
      "d.cod_cta=c.cod_cta and d.cod_sub=c.cod_sub");
  Pantalla.Sql_orden = QStringLiteral("t.traspaso,d.operacion,d.titulo,d.cod_cta,d.cod_sub");
  Pantalla.SP_alta = QStringLiteral("sp_alta_INT_DETALLE_TRA_REG");
  Pantalla.SP_baja = QStringLiteral("sp_baja_INT_DETALLE_TRA_REG");
  Pantalla.SP_cambio = QStringLiteral("sp_cambio_INT_DETALLE_TRA_REG");

  using enum claCampo::Bandera;
  constexpr unsigned kIB = kIncluible | kConsultable;
  std::vector<FilaCampo> campos = CamposTraspaso();
  const std::vector<FilaCampo> propios = {
      {txOperacion, "d", "operacion", "C", kLlave | kIB, 3, "Número de la operación", {}, 12},
      {txTitulo, "d", "titulo", "C", kLlave | kIB, 4, "Número de título", {}, 12},
      {txCod_cta, "d", "cod_cta", "C", kLlave, 7, "Código de cuenta cliente"},
      {txCod_sub, "d", "cod_sub", "C", kLlave, 8, "Código de sub-cuenta cliente"},
      {txCliente, {}, "d.cod_cta+d.cod_sub", "C", kSinTabla | kIB, 0, "Código de cliente"},
      {txNombreCliente, {}, "c.des_cta+c.des_suc", "C", kSinTabla | kConsultable, 0, "Nombre de cliente"},
      {txFacial, "d", "facial", "N", kPropio | kIB | kModificable | kMonto, 6, "Valor facial a traspasar"},
      {txTimestamp, "t", "timestamp", "TS", kPropio, 0, "Variable para uso del VUVIR, tipo TIMESTAMP"},
  };
  campos.insert(campos.end(), propios.begin(), propios.end());
  plataforma::InstaleSalida(txTitulo, [this] {
    if (Pantalla.I_o_M()) RelleneNumero(txTitulo);
  });
  Inicie(campos);
}

bool CIMADTRE::BotonPropio(const QString& clave) {
  if (clave != QLatin1String("varios")) return false;
  Varios();
  return true;
}

// The assignment screen's changes show at once: the transfer's titles are searched again.
void CIMADTRE::Varios() {
  {
    CIPRTDAT asignacion(this);
    asignacion.pTraspaso = static_cast<std::int32_t>(std::llround(txTraspaso->text().trimmed().toDouble()));
    asignacion.Cargue();
    plataforma::MuestreModal(asignacion);
  }
  Pantalla.CambieModo(QStringLiteral("B"));
  BusqueSinAviso();
  Pantalla.CambieModo(QStringLiteral("X"));
}
