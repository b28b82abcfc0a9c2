// The five grids of the repo-in-account screen: each one table of columns, one statement, and
// the rules of its rows (red rows, the state found in a transfer's detail, available balances).
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "repo/account/GrillaReporto.h"
#include "repo/account/REPORCTA.h"

namespace reporcta_grillas_cpp {

using GrillaReporto::Columna;
using GrillaReporto::Tabla;

// Thousands separators and two decimals: 1250 shows as 1,250.00.
const char* const kMonto = "#,##0.00";
// Prices keep eight decimals, so they can't share the mask of the amounts.
const char* const kPrecio = "#,##0.00000000";

// An entry holds the result column (counted from 1), the heading and, for numbers, the mask. The
// order of the entries is the order on screen, so the two numberings differ: the first grid column
// shows result column 18. Code that reads cells uses grid positions, so moving an entry also means
// moving the constant that points to it.
const Tabla kTraspasos = {
    {18, "Monto Pendiente", kMonto},  {3, "Depositante Origen"},   {5, "Cuenta Origen"},
    {7, "Depositante Destino"},       {9, "Cuenta Destino"},       {2, "Fecha Registro"},
    {14, "Central Anotacion"},        {10, "Emisor"},              {11, "Instrumento"},
    {12, "Serie"},                    {13, "Isin"},                {15, "Moneda Isin"},
    {17, "Monto Traspasado", kMonto}, {16, "Moneda Valoración"},   {19, "Monto Rechazado", kMonto},
    {20, "Monto Liquidado", kMonto},  {21, "Monto Devuelto", kMonto}, {22, "Monto Vencido", kMonto},
    {8, "Sucursal Destino"},          {28, "Tipo Cartera"},        {6, "Puesto Representante"},
    {23, "VencimientoProx"},          {4, "Sucursal Origen"},      {25, "Precio Sucio", kPrecio},
    {26, "% Margen", kMonto},         {27, "% Cumplimiento", kMonto}, {1, "IdReporto"},
};

// The query-only twin's order: "IdReporto" first.
const Tabla kTraspasosConsulta = {
    {1, "IdReporto"},              {2, "Fecha Registro"},        {5, "Cuenta Origen"},
    {14, "Central Anotacion"},     {10, "Emisor"},               {11, "Instrumento"},
    {12, "Serie"},                 {13, "Isin"},                 {15, "Moneda Isin"},
    {17, "Monto Traspasado", kMonto}, {16, "Moneda Valoración"}, {18, "Monto Pendiente", kMonto},
    {19, "Monto Rechazado", kMonto}, {20, "Monto Liquidado", kMonto}, {21, "Monto Devuelto", kMonto},
    {22, "Monto Vencido", kMonto}, {7, "Depositante Destino"},   {8, "Sucursal Destino"},
    {9, "Cuenta Destino"},         {28, "Tipo Cartera"},         {6, "Puesto Representante"},
    {23, "VencimientoProx"},       {3, "Depositante Origen"},    {4, "Sucursal Origen"},
    {25, "Precio Sucio", kPrecio}, {26, "% Margen", kMonto},     {27, "% Cumplimiento", kMonto},
};

// The trailing decimal is hexadecimal FF0000 with blue in the high byte; read as red-green-blue it
// would give red.
const QColor kAzul{0x00, 0x00, 0xFF};  // 16711680

// The identifiers are the last result columns, 26 and 25, but come first on screen. Result column
// 16, Estado, is also read by number in LleneDetalle, so a change in the procedure's order touches
// both places.
const Tabla kDetalle = {
    {26, "IdReporto"},        {25, "IdDetalle"},         {1, "Fecha Registro"},          {16, "Estado"},
    {10, "Monto Traspasado", kMonto}, {11, "Monto Liquidado", kMonto}, {12, "Monto Devuelto", kMonto},
    {13, "Monto Pendiente", kMonto},  {14, "Monto Rechazado", kMonto}, {15, "Monto Vencido", kMonto},
    {2, "Oper Salida"},       {3, "Fecha Oper Salida"},  {4, "Oper Entrada"},            {5, "Fecha Oper Entrada"},
    {6, "Depositaria"},       {7, "Cuenta Depositaria"}, {8, "Titulo"},                  {9, "Consecutivo"},
    {17, "Usuario Incluye"},  {18, "Usuario Confirma"},  {19, "Usuario Devolucion"},     {20, "Usuario Conf Devolucion"},
    {21, "Fecha Confirmacion"}, {22, "Fecha Devolucion"}, {23, "Id Traspaso"},           {24, "Id Devolucion"},
};

// Result columns 3 and 17 are not shown. Column 16, the available balance, is also read by number
// in LleneSaldos to decide whether a row is kept.
const Tabla kSaldos = {
    {1, "IdSaldo"},
    {6, "Tipo Cartera"},
    {2, "Entidad"},
    {4, "Cuenta"},
    {5, "Moneda"},
    {7, "Saldo Valorado", kMonto},
    {16, "Saldo Disponible", kMonto},
    {13, "Saldo Margen", kMonto},
    {20, "% Margen", kMonto},
    {18, "Saldo Cumplimiento", kMonto},
    {22, "% Cumplimiento", kMonto},
    {10, "Saldo Posiciones Abiertas", kMonto},
    {21, "Monto Desmejora", kMonto},
    {19, "% Desmejora", kMonto},
    {12, "Saldo Pendiente Valorado", kMonto},
    {8, "Saldo Bloqueado", kMonto},
    {9, "Saldo Pignorado", kMonto},
    {14, "Saldo Devuelto", kMonto},
    {11, "Saldo Rechazado", kMonto},
    {15, "Saldo Vencido", kMonto},
};

const Tabla kMovimientos = {
    {1, "Fecha Mov"},       {2, "Isin / Cartera"},  {3, "Cuenta"},          {4, "Tipo Saldo"},
    {5, "Debito", kMonto},  {6, "Credito", kMonto}, {7, "Descripción"},     {8, "Precio", kPrecio},
    {9, "Porcentaje Garantía", kMonto},             {10, "Numero Contrato"}, {11, "Usuario"},
};

// The renewal flag fills both "Marca" and "Renovar".
const Tabla kContratos = {
    {1, "Marca"},  {2, "Contrato"},          {3, "Isin"},  {4, "Moneda"},   {5, "Cuenta"},
    {7, "Fecha Liquidacion"}, {6, "Monto", kMonto}, {8, "Estado"}, {1, "Renovar"},
};

QString Lit(const QLineEdit* caja) { return ModUtil::EncierreEnComillas(caja->text()); }

// Puts the value in as it comes, so text has to be quoted beforehand: isin with 'X' gives @isin =
// 'X', while null or a number goes bare.
QString Arg(const char* nombre, const QString& valor) { return QLatin1Char('@') + QLatin1String(nombre) + QStringLiteral(" = ") + valor; }


// Text that Monto can't read counts as not negative and leaves its row unpainted; -0.01 is
// negative, 0.00 is not.
bool Negativo(const QString& texto) {
  const auto monto = GrillaReporto::Monto(texto);
  return monto && *monto < ModUtil::NumeroDecimal();
}

}  // namespace reporcta_grillas_cpp

// Gives the grids their columns, which has to happen before they are filled. The table chosen here
// for the transfers must be the one LleneTraspasos fills with, or values would land under the
// wrong headings.
void REPORCTA::ArmeGrillas() {
  namespace g = reporcta_grillas_cpp;
  GrillaReporto::Arme(*tablaTraspasos, soloConsulta_ ? g::kTraspasosConsulta : g::kTraspasos);
  GrillaReporto::Arme(*tablaDetalle, g::kDetalle);
  GrillaReporto::Arme(*tablaSaldos, g::kSaldos);
  GrillaReporto::Arme(*tablaDetalleSaldos, g::kMovimientos);
  GrillaReporto::Arme(*tablaContratos, g::kContratos);
  tablaContratos->FijeColumnaMarca(kConMarca, true);
  // Opens the whole grid to editing; the AntesDeEditar handler in ConecteGrillas narrows that to
  // the mark column.
  tablaContratos->FijeEditable(true);
}

void REPORCTA::ConecteGrillas() {
  // The highlight gets the same test and colour that LleneTraspasos paints with, so a row that
  // gains or loses the focus keeps to one rule.
  GrillaReporto::ResalteFilaActual(*tablaTraspasos, [this](int fila) { return ColorTraspaso(fila).isValid(); },
                                   [this](int fila) { return ColorTraspaso(fila); });
  GrillaReporto::ResalteFilaActual(*tablaDetalle);
  // Same rule as the painting in LleneSaldos: a negative available balance. Change both together.
  GrillaReporto::ResalteFilaActual(*tablaSaldos, [this](int fila) {
    return reporcta_grillas_cpp::Negativo(tablaSaldos->Texto(fila, kSalDisponible));
  });
  // A double click on a heading asks the server nothing, and neither does one on an empty grid.
  connect(tablaTraspasos, &plataforma::Cuadricula::DobleClicEn, this, [this](plataforma::ZonaCuadricula zona, int, int) {
    if (zona == plataforma::kZonaCelda && tablaTraspasos->CantidadFilas() > 0) LleneDetalle();
  });
  // This click is the one place that sets detalleEscogido_, which Decida demands. Merely having a
  // current row is not a choice, so a decision can't fall on a detail the user never pointed at.
  connect(tablaDetalle, &plataforma::Cuadricula::ClicEn, this, [this](plataforma::ZonaCuadricula zona, int fila, int) {
    if (zona == plataforma::kZonaCelda && fila >= 0) detalleEscogido_ = true;
  });
  // impedir is an output: true cancels the edit, which here happens for all columns but the mark.
  connect(tablaContratos, &plataforma::Cuadricula::AntesDeEditar, this,
          [](int, int columna, bool& impedir) { impedir = columna != kConMarca; });
  connect(tablaContratos, &plataforma::Cuadricula::CeldaCambio, this, [this](int fila, int columna) {
    if (columna == kConMarca) MarqueContrato(fila);
  });
  connect(cmdAprobar, &QPushButton::clicked, this, [this] { Decida(true); });
  connect(CmdRechazar, &QPushButton::clicked, this, [this] { Decida(false); });
  connect(tablaSaldos, &plataforma::Cuadricula::DobleClicEn, this, [this](plataforma::ZonaCuadricula zona, int, int) {
    if (zona == plataforma::kZonaCelda && tablaSaldos->CantidadFilas() > 0) LleneMovimientosSaldo();
  });
  // The activated signal comes from a choice by the user, even of the same entry, and not from
  // code that sets the index, so preparing the combo triggers no query.
  connect(cboTipSaldos, &QComboBox::activated, this, [this] {
    if (tablaSaldos->CantidadFilas() > 0) LleneMovimientosSaldo();
  });
}

// Wires the filter boxes from one table: Enter moves on, and leaving a box refills the grid it
// filters. A new filter needs a row here and its argument in the statement of the method it names.
void REPORCTA::ConecteFiltros() {
  struct Filtro {
    QLineEdit* caja;
    bool mayusculas;
    // The fill method to run on leaving the box, called through this.
    void (REPORCTA::*refresque)();
  };
  const Filtro filtros[] = {
      {txHlpDep, true, &REPORCTA::LleneTraspasos},           {txtHlpCuenta, false, &REPORCTA::LleneTraspasos},
      {txHlpCenac, true, &REPORCTA::LleneTraspasos},         {txHlpIsin, true, &REPORCTA::LleneTraspasos},
      {txHlpTipoCartera, true, &REPORCTA::LleneTraspasos},   {txtHlpCuentaSaldo, false, &REPORCTA::LleneSaldos},
      {txtHlpTipoCarteraSaldo, true, &REPORCTA::LleneSaldos}, {txHlpOpContrato, false, &REPORCTA::LleneContratos},
      {txHlpOpIsin, false, &REPORCTA::LleneContratos},       {txHlpOpCuenta, false, &REPORCTA::LleneContratos},
      {txHlpOpFecha, false, &REPORCTA::LleneContratos},
  };
  for (const Filtro& f : filtros) {
    // Copies the pointer out of f, which refers to an element of a local array that is gone when
    // the key handler runs.
    plataforma::InstaleFiltroTeclas(f.caja, [caja = f.caja](int& t) { Funciones_Varias::AvanceConEnter(caja, t); });
    // Here f is captured by value, so the handler owns a copy of the whole entry and outlives the
    // array.
    plataforma::InstaleSalida(f.caja, [this, f] {
      // Comes before the refill because the fill method reads the text from the box itself.
      if (f.mayusculas) f.caja->setText(f.caja->text().toUpper());
      (this->*f.refresque)();
    });
  }
  plataforma::InstaleFiltroTeclas(txFecha, [this](int& t) { Funciones_Varias::AvanceConEnter(txFecha, t); });
  plataforma::InstaleEntrada(txFecha, [this] { Funciones_Varias::SeleccioneTexto(txFecha); });
  // textChanged is raised by typing and by setText alike, so balances and movements vanish as soon
  // as the date differs from the one they were asked for. They come back through SalgaFecha.
  connect(txFecha, &QLineEdit::textChanged, this, [this] {
    tablaSaldos->Limpie();
    tablaDetalleSaldos->Limpie();
  });
  plataforma::InstaleSalida(txFecha, [this] { SalgaFecha(); });
  // Each button carries the state code that the transfer and detail statements send; the empty one
  // goes with showing all.
  const std::pair<QRadioButton*, const char*> estados[] = {
      {optTodosReportos, ""}, {optPendAprobacion, "INCL"}, {optPendDevolucion, "PENDDEV"}};
  for (const auto& [opcion, codigo] : estados)
    connect(opcion, &QRadioButton::clicked, this, [this, codigo = QString::fromLatin1(codigo)] {
      // Must be set before the refills, since LlamadaTraspasos writes codigoEstado_ into its
      // statement.
      codigoEstado_ = codigo;
      LleneTraspasos();
      LleneSaldos();
    });
  // Both buttons share one handler because LleneSaldos looks at optSaldosDisponibles itself and
  // filters the rows as they arrive.
  for (QRadioButton* o : {optTodosSaldos, optSaldosDisponibles})
    connect(o, &QRadioButton::clicked, this, [this] { LleneSaldos(); });
}

// Builds the statement for the transfers, whose tail depends on the role: a non-approver gets
// fixed flags, an approver may also narrow by state. It reads the boxes and codigoEstado_ but
// changes nothing, so it may be called at any time.
QString REPORCTA::LlamadaTraspasos() const {
  using reporcta_grillas_cpp::Arg;
  using reporcta_grillas_cpp::Lit;
  QString sql = QStringLiteral("exec custodia..sp_ExtraeReportosCuenta ");
  // The query-only twin narrows by the typed entity for whoever may type it.
  if (aprobador_ || (soloConsulta_ && !restringido_)) {
    // The one typed code serves as depositant and as branch.
    sql += Arg("nem_dep", Lit(txHlpDep)) + QStringLiteral(", ") + Arg("nem_suc", Lit(txHlpDep));
  } else {
    // Other users are held to the depositant and branch of the screen, whatever the filter box
    // holds.
    sql += Arg("nem_dep", Lit(txtDepositante)) + QStringLiteral(", ") + Arg("nem_suc", Lit(txtSucursal));
  }
  sql += QStringLiteral(", ") + Arg("isin", Lit(txHlpIsin)) + QStringLiteral(", ") + Arg("cuenta", Lit(txtHlpCuenta)) +
         QStringLiteral(", ") + Arg("cenac", Lit(txHlpCenac)) + QStringLiteral(", ") +
         Arg("tipoCartera", Lit(txHlpTipoCartera)) + QLatin1Char(',');
  // For a non-approver the state buttons have no effect: the flag is 0 and no state code is sent.
  if (!aprobador_) return sql + QStringLiteral(" @EsAprobador = 0 ") + QLatin1Char(',') + QStringLiteral(" @ReportosMostrar = 0 ");
  sql += QStringLiteral(" @EsAprobador = 1 ") + QLatin1Char(',');
  if (soloConsulta_ || optTodosReportos->isChecked()) return sql + QStringLiteral(" @ReportosMostrar = 0 ");
  // With the button for pending approval chosen, the tail reads @ReportosMostrar = 1 ,
  // @estadoRepCta = 'INCL'.
  return sql + QStringLiteral(" @ReportosMostrar = 1 ") + QStringLiteral(", ") +
         Arg("estadoRepCta", ModUtil::EncierreEnComillas(codigoEstado_));
}

// Reloads the transfers and drops all that hung from the old ones: the detail rows and the choice
// made among them. The detail stays empty until a transfer is double clicked.
void REPORCTA::LleneTraspasos() {
  tablaTraspasos->Limpie();
  tablaDetalle->Limpie();
  detalleEscogido_ = false;
  ModUtil::EjecuteSql(LlamadaTraspasos());
  GrillaReporto::Llene(*tablaTraspasos,
                       soloConsulta_ ? reporcta_grillas_cpp::kTraspasosConsulta : reporcta_grillas_cpp::kTraspasos);
  // Tipo Cartera is the twentieth column in both layouts, so one constant serves the full and the
  // query-only screen.
  if (tablaTraspasos->CantidadFilas() > 0) tablaTraspasos->FijeFilaActual(0, kTraTipoCartera);
  // Painting follows the fill because ColorTraspaso reads the cells of the grid, not the result.
  GrillaReporto::PinteRojas(*tablaTraspasos, kTraTipoCartera,
                            [this](int fila) { return ColorTraspaso(fila).isValid(); }, [this](int fila) { return ColorTraspaso(fila); });
}

// The state found is the first row's, unless a later row waits for approval.
void REPORCTA::LleneDetalle() {
  tablaDetalle->Limpie();
  detalleEscogido_ = false;
  // Emptied first, so a transfer without detail rows ends with both decision buttons disabled
  // rather than with the state of the previous one.
  estadoEncontrado_.clear();
  // A grid without a current row reports a negative index; the first row then stands in.
  const int fila = std::max(tablaTraspasos->FilaActual(), 0);
  // The two layouts place these columns differently: Central Anotacion is seventh in the full
  // screen and fourth in the query-only one, and IdReporto is last in one and first in the other.
  centroTraspaso_ = tablaTraspasos->Texto(fila, soloConsulta_ ? int(kConsCentral) : int(kTraCentral)).trimmed();
  QString sql = QStringLiteral("exec custodia..sp_ExtraeDetReportosCuenta ") +
                GrillaReporto::Identificador(tablaTraspasos->Texto(fila, soloConsulta_ ? int(kConsIdReporto) : int(kTraIdReporto)));
  if (soloConsulta_ || optTodosReportos->isChecked())
    sql += QStringLiteral(" ,@ReportosMostrar = 0 ");
  else
    sql += QStringLiteral(" ,@ReportosMostrar = 1 ") + QStringLiteral(" ,@estadoRepCta = ") +
           ModUtil::EncierreEnComillas(codigoEstado_);
  ModUtil::EjecuteSql(sql);
  bool primera = true;
  // Runs once per result row, and returning true keeps the row. With states X, included, Y the
  // state found is included; with X and Y alone it is X. If both waiting states occur, the later
  // row wins.
  GrillaReporto::Llene(*tablaDetalle, reporcta_grillas_cpp::kDetalle, [this, &primera] {
    const QString estado = Funciones_Varias::DevuelvaColumna(16).trimmed();
    if (primera || estado == estadoIncluido_ || estado == estadoPendienteDevolucion_) estadoEncontrado_ = estado;
    primera = false;
    return true;
  });
  // The buttons and the SAC box below concern an approver on the full screen; the rest of the
  // users get the rows and nothing more.
  if (!aprobador_ || soloConsulta_) return;
  const bool espera = !estadoEncontrado_.isEmpty() &&
                      (estadoEncontrado_ == estadoIncluido_ || estadoEncontrado_ == estadoPendienteDevolucion_);
  cmdAprobar->setEnabled(espera);
  CmdRechazar->setEnabled(espera);
  // The transfer belongs to another central, so its SAC number can be typed; Decida insists on it
  // before approving.
  if (centroTraspaso_ != centroLocal_) {
    lblTraspasoSAC->setEnabled(true);
    txtTraspasoSAC->setEnabled(true);
  }
}

void REPORCTA::LleneSaldos() {
  using reporcta_grillas_cpp::Arg;
  using reporcta_grillas_cpp::Lit;
  tablaSaldos->Limpie();
  tablaDetalleSaldos->Limpie();
  ModUtil::EjecuteSql(QStringLiteral("exec custodia..sp_ExtraeSaldoReportoCuenta ") +
                      Arg("Fecha", ModUtil::EncierreEnComillas(Funciones_Varias::ConviertaFechaSql(txFecha->text()))) +
                      QStringLiteral(", ") + Arg("nem_dep", Lit(txtDepositante)) + QStringLiteral(", ") +
                      Arg("nem_suc", Lit(txtSucursal)) + QStringLiteral(", ") + Arg("cuenta", Lit(txtHlpCuentaSaldo)) +
                      QStringLiteral(", ") + Arg("cartera", Lit(txtHlpTipoCarteraSaldo)) + QLatin1Char(',') +
                      (aprobador_ ? QStringLiteral(" @EsAprobador = 1 ") : QStringLiteral(" @EsAprobador = 0 ")));
  const bool disponibles = optSaldosDisponibles->isChecked();
  // The choice of available balances is applied here, row by row, and is not sent to the server.
  // Returning false leaves the row out of the grid.
  GrillaReporto::Llene(*tablaSaldos, reporcta_grillas_cpp::kSaldos, [disponibles] {
    if (!disponibles) return true;
    const auto monto = GrillaReporto::Monto(Funciones_Varias::DevuelvaColumna(16));
    // Strictly above zero: 0.01 stays, 0.00 goes, and so does an amount that can't be read.
    return monto && ModUtil::NumeroDecimal() < *monto;
  });
  // Painted from the filled grid. With the available filter on, no row can qualify, since negative
  // balances were left out above.
  GrillaReporto::PinteRojas(*tablaSaldos, kSalCumplimiento, [this](int fila) {
    return reporcta_grillas_cpp::Negativo(tablaSaldos->Texto(fila, kSalDisponible));
  });
  if (tablaSaldos->CantidadFilas() > 0)
    tablaSaldos->FijeFilaActual(std::max(tablaSaldos->FilaActual(), 0), kSalCumplimiento);
}

// The balance type goes as a literal of its two-letter code.
void REPORCTA::LleneMovimientosSaldo() {
  const int fila = std::max(tablaSaldos->FilaActual(), 0);
  // The first entry of the combo, or none at all, means all types and goes as a bare null.
  // Otherwise the entry must begin with its code, because the first two characters are what is
  // sent.
  const QString tipo = cboTipSaldos->currentIndex() > 0 ? ModUtil::EncierreEnComillas(cboTipSaldos->currentText().left(2))
                                                        : QStringLiteral("null");
  tablaDetalleSaldos->Limpie();
  // These arguments go by position, without names, so balance, date and type must keep this order.
  ModUtil::EjecuteSql(QStringLiteral("exec custodia..sp_ExtraeDetSaldoReportoCta ") +
                      GrillaReporto::Identificador(tablaSaldos->Texto(fila, kSalIdSaldo)) + QStringLiteral(", ") +
                      ModUtil::EncierreEnComillas(Funciones_Varias::ConviertaFechaSql(txFecha->text())) +
                      QStringLiteral(", ") + tipo);
  GrillaReporto::Llene(*tablaDetalleSaldos, reporcta_grillas_cpp::kMovimientos);
}

// Lists the contracts of the screen's depositant and branch, narrowed by the four filter boxes.
// Refilling discards the marks not yet sent, as they live in the grid alone.
void REPORCTA::LleneContratos() {
  using reporcta_grillas_cpp::Arg;
  using reporcta_grillas_cpp::Lit;
  // An empty date box means no filter by settlement date and goes as null, without passing through
  // the conversion.
  const QString fecha = txHlpOpFecha->text().isEmpty()
                            ? QStringLiteral("null")
                            : ModUtil::EncierreEnComillas(Funciones_Varias::ConviertaFechaSql(txHlpOpFecha->text()));
  tablaContratos->Limpie();
  ModUtil::EjecuteSql(QStringLiteral("exec custodia..sp_ExtraeContratosRenovacion ") + Arg("nem_dep", Lit(txtDepositante)) +
                      QStringLiteral(", ") + Arg("nem_suc", Lit(txtSucursal)) + QStringLiteral(", ") +
                      Arg("Contrato", Lit(txHlpOpContrato)) + QStringLiteral(", ") + Arg("Isin", Lit(txHlpOpIsin)) +
                      QStringLiteral(", ") + Arg("Cuenta", Lit(txHlpOpCuenta)) + QStringLiteral(", ") +
                      Arg("FechaLiquidacion", fecha));
  GrillaReporto::Llene(*tablaContratos, reporcta_grillas_cpp::kContratos);
}

// A wrong date gets today back without a refresh; a date after today gets today and is shown.
void REPORCTA::SalgaFecha() {
  if (!Funciones_Varias::ValideFecha(txFecha, false, true, false, false)) {
    // Replacing the wrong text raises textChanged, which empties the balance grids; the return
    // below leaves them empty until the box is left again.
    txFecha->setText(hoy_);
    txFecha->setFocus();
    return;
  }
  // Compared as text, which orders dates correctly because year, month and day come in that order
  // at fixed width: 20240131 sorts before 20240201. Today itself passes.
  if (Funciones_Varias::ConviertaFechaSql(txFecha->text()) > hoyAmd_) {
    plataforma::MsgBox(QStringLiteral("La fecha no puede ser mayor a hoy, favor verifique"), plataforma::vbInformation);
    txFecha->setText(hoy_);
    txFecha->setFocus();
  }
  // Also reached after a future date was replaced, so the query runs with today's date already in
  // the box.
  LleneSaldos();
}

// A contract flagged for renewal stays marked; one not open (state 1) cannot be marked.
void REPORCTA::MarqueContrato(int fila) {
  // Brings the cell to 1 or 0; whatever else it holds, blank included, counts as unmarked.
  QString marca = tablaContratos->Texto(fila, kConMarca).trimmed() == QLatin1String("1") ? QStringLiteral("1")
                                                                                         : QStringLiteral("0");
  // Any renewal flag other than 0 forces the mark and is tested before the state, so a flagged
  // contract keeps it even when it is not open.
  if (tablaContratos->Texto(fila, kConRenovar).trimmed() != QLatin1String("0"))
    marca = QStringLiteral("1");
  else if (tablaContratos->Texto(fila, kConEstado).trimmed() != QLatin1String("1"))
    marca = QStringLiteral("0");
  // Writes only when the text differs. This runs from the grid's change signal, and a second pass
  // finds the text settled and stops instead of going round again.
  if (tablaContratos->Texto(fila, kConMarca) != marca) tablaContratos->FijeTexto(fila, kConMarca, marca);
}

// Red for an issue that needs attention; the query-only twin also blue for one maturing soon.
QColor REPORCTA::ColorTraspaso(int fila) const {
  // VencimientoProx is column 22 of both layouts, which is why one constant works for both;
  // reordering either table must keep that.
  const QString vence = tablaTraspasos->Texto(fila, kTraVencimiento).trimmed();
  if (vence == QLatin1String("2")) return GrillaReporto::kRojo;
  if (soloConsulta_ && vence == QLatin1String("1")) return reporcta_grillas_cpp::kAzul;
  // An invalid colour means no colour; the callers test isValid to decide whether to paint. On the
  // full screen a value of 1 ends here too.
  return QColor();
}
