/*
 * Shows and edits the beneficiaries of financial events, with the increases, dividends and taxes
 * of each. The constructor builds the controls; Cargue then settles which event and issuer apply,
 * describes the table to Pantalla and connects the fields. Toolbar keys go through Tecla, which
 * copies the combo codes to hidden boxes before Pantalla works with them. The man methods supply
 * fixed and derived values and refuse events whose type is not DE. Asamblea and Suceso must be set
 * before Cargue when the screen is to open on one event.
 */
#include "registry/CIMADESF.h"

#include <QComboBox>
#include <algorithm>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

#include "foundation/ConVal.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Dialogos.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Teclas.h"
#include "foundation/claTiposDePersona.h"
#include "intl/transfers/RejillaCampos.h"
#include "picklists/ConVal_Escoja.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

namespace cimadesf_cpp {

const QString kTitulo = QStringLiteral("Detalle de beneficiarios sucesos financieros");
const QString kSalto = QStringLiteral("\r\n");

QString Q(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }
// Passing through a number keeps free text out of the query: " 0012 " gives 12, and an empty or
// non-numeric box gives 0.
QString Numero(const QLineEdit* caja) { return QString::number(caja->text().trimmed().toLongLong()); }

// The lists are editable so that a code can be typed, and NoInsert keeps such text from becoming a
// new item.
QComboBox* Lista(const char* nombre, const QStringList& items) {
  auto* lista = new QComboBox;
  lista->setObjectName(QString::fromLatin1(nombre));
  lista->setEditable(true);
  lista->setInsertPolicy(QComboBox::NoInsert);
  lista->addItems(items);
  // Adding items to an empty combo selects the first one; -1 returns it to no choice.
  lista->setCurrentIndex(-1);
  plataforma::InstaleEntrada(lista, [lista] { Funciones_Varias::SeleccioneTexto(lista); });
  plataforma::InstaleFiltroTeclas(lista, [lista](int& tecla) { Funciones_Varias::AvanceConEnter(lista, tecla); });
  return lista;
}

}  // namespace cimadesf_cpp

// Builds controls and reads no data, which leaves room to set Asamblea and Suceso before Cargue.
CIMADESF::CIMADESF(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CIMADESF"));
  setWindowTitle(cimadesf_cpp::kTitulo);
  CreeControles();
}

// Defined here, where claTiposDePersona is a complete type, as destroying tipos_ requires.
CIMADESF::~CIMADESF() = default;

void CIMADESF::CreeControles() {
  namespace k = cimadesf_cpp;
  BarraMenu = CreeBarra(this, "BarraMenu", {{"agregar", "Agregar un suceso"},
    {"grabar", "Almacenar información"},
    {"buscar", "Iniciar búsqueda"},
    {"vernover", "Visualizar datos al moverse en cuadrícula"},
    {"modificar", "Modificar el suceso actual"},
    {"importar", "Importar accionistas desde archivo ASCII"},
    {"confirmar", "Confirmar los sucesos seleccionados"},
    {"borrar", "Eliminar suceso"},
    {"imprimir", "Generar informe"},
    {"detalle", "Detalle"},
    {"salir", "Finalizar"},
    {"detener", "Detener el proceso"}}, &imagenes_);
  // The stop button starts hidden and disabled, since there is no run to stop when the screen
  // opens.
  BarraMenu->Boton(QStringLiteral("detener"))->setVisible(false);
  BarraMenu->Boton(QStringLiteral("detener"))->setEnabled(false);

  auto* marcoSuceso = new QGroupBox(QStringLiteral("Suceso financiero"), this);
  RejillaCampos suceso(marcoSuceso, 4);
  txAsamblea = suceso.CajaConClic("txAsamblea", "etAsamblea", QStringLiteral("No. de asamblea"), [this] { BusqueSuceso(); });
  txSuceso = suceso.CajaConClic("txSuceso", "etSuceso", QStringLiteral("No. de suceso"), [this] { BusqueSuceso(); });
  txNem_emi = suceso.CajaConClic("txNem_emi", "etEmisor", QStringLiteral("Emisor o SAFI"), [this] {
    if (Pantalla.I_o_M()) ConVal::EscojaEmisorLocal(*txNem_emi);
  });
  txFecha_ejecucion = suceso.Caja("txFecha_ejecucion", QStringLiteral("Fecha de ejecución"));
  // The text before " - " is the code that ends up in the hidden box. DE is the type that Borre
  // and manValidarCampos look for.
  coTipo_suceso = k::Lista("coTipo_suceso", {QStringLiteral("SP - Desdoblamiento"),
                                             QStringLiteral("CA - Capitalización de cuentas patrimoniales"),
                                             QStringLiteral("DI - Pago dividendos"), QStringLiteral("AU - Aumento de capital"),
                                             QStringLiteral("DE - Desmaterialización")});
  suceso.Agregue(coTipo_suceso, QStringLiteral("Tipo de suceso"));
  coEstado = k::Lista("coEstado", {QStringLiteral("01 - Incluído"), QStringLiteral("05 - Confirmado"),
                                   QStringLiteral("10 - Calculado fecha asamblea"),
                                   QStringLiteral("15 - Calculado fecha suceso"), QStringLiteral("99 - Ejecutado")});
  suceso.Agregue(coEstado, QStringLiteral("Estado"));
  coOrigen = k::Lista("coOrigen", {QStringLiteral("AES - Acciones"), QStringLiteral("FCE - Fondos cerrados")});
  suceso.Agregue(coOrigen, QStringLiteral("Tipo de valor"));
  txFecha_corte = suceso.Caja("txFecha_corte", QStringLiteral("Fecha de corte"));
  (new QVBoxLayout(marcoSuceso))->addWidget(suceso.Widget());

  auto* marcoBeneficiario = new QGroupBox(QStringLiteral("Beneficiario"), this);
  RejillaCampos beneficiario(marcoBeneficiario, 3);
  // Shared by the labels of person type, document and name. It works in mode "I" alone, since the
  // shareholder is part of the row's key. The old code is kept for comparison, so closing the
  // picker without a new choice does not start the account search again.
  const auto escojaAccionista = [this] {
    if (Pantalla.modo != QLatin1String("I")) return;
    const QString antes = txNum_acc->text();
    ConVal::EscojaAccionista(*txNum_acc, txNem_emi->text().trimmed());
    if (!txNum_acc->text().trimmed().isEmpty() && txNum_acc->text() != antes) BusqueAccionistaCuenta(true);
  };
  // Left empty here; LleneListas fills it from the person types.
  coTip_per = k::Lista("coTip_per", {});
  beneficiario.ControlConClic(coTip_per, "etTip_per", QStringLiteral("Tipo de persona"), escojaAccionista);
  txNum_ced = new plataforma::CajaMascara;
  txNum_ced->setObjectName(QStringLiteral("txNum_ced"));
  plataforma::InstaleEntrada(txNum_ced, [this] { Funciones_Varias::SeleccioneTexto(txNum_ced); });
  plataforma::InstaleFiltroTeclas(txNum_ced, [this](int& tecla) { Funciones_Varias::AvanceConEnter(txNum_ced, tecla); });
  beneficiario.ControlConClic(txNum_ced, "etNum_ced", QStringLiteral("Número de documento"), escojaAccionista);
  txNom_acc = beneficiario.CajaConClic("txNom_acc", "etNom_acc", QStringLiteral("Nombre"), escojaAccionista);
  txNem_dep = beneficiario.Caja("txNem_dep", QStringLiteral("Depositante"));
  txNem_suc = beneficiario.Caja("txNem_suc", QStringLiteral("Sucursal"));
  txCuenta = beneficiario.Caja("txCuenta", QStringLiteral("Cuenta"));
  txCod_custodio = beneficiario.CajaConClic("txCod_custodio", "etCod_custodio", QStringLiteral("Custodio"), [this] {
    if (Pantalla.I_o_M()) ConVal::EscojaCustodio(*txCod_custodio, false);
  });
  txNum_cuenta = beneficiario.CajaConClic("txNum_cuenta", "etNum_cuenta", QStringLiteral("Cuenta en custodio"), [this] {
    if (Pantalla.I_o_M()) ConVal::EscojaCuentaCustodio(*txCod_custodio, *txNum_cuenta, false);
  });
  // Shared by the instrument and issue labels. If either box is still empty after the picker the
  // focus returns to the instrument; otherwise it goes to the CEB increase, the first amount open
  // to typing.
  const auto escojaEmision = [this] {
    if (!Pantalla.I_o_M()) return;
    ConVal::EscojaEmision(*txIsin, *txNem_emi, *txInstrumento, *txEmision);
    (txInstrumento->text().trimmed().isEmpty() || txEmision->text().trimmed().isEmpty() ? txInstrumento : txAumento_ceb)
        ->setFocus();
  };
  txInstrumento = beneficiario.CajaConClic("txInstrumento", "etInstrumento", QStringLiteral("Instrumento"), escojaEmision);
  txEmision = beneficiario.CajaConClic("txEmision", "etEmision", QStringLiteral("Emisión"), escojaEmision);
  coPago_dividendos = k::Lista("coPago_dividendos", {QStringLiteral("AES - Acciones"), QStringLiteral("FCE - Fondos cerrados")});
  beneficiario.Agregue(coPago_dividendos, QStringLiteral("Pago de dividendos"));
  (new QVBoxLayout(marcoBeneficiario))->addWidget(beneficiario.Widget());

  auto* marcoMontos = new QGroupBox(QStringLiteral("Saldos, aumentos y dividendos (CEB en bolsa, CFB fuera de bolsa)"), this);
  RejillaCampos montos(marcoMontos, 2);
  txCantidad_ceb = montos.CajaMonto("txCantidad_ceb", QStringLiteral("Saldo CEB"));
  txCantidad_cfb = montos.CajaMonto("txCantidad_cfb", QStringLiteral("Saldo CFB"));
  txAumento_ceb = montos.CajaMonto("txAumento_ceb", QStringLiteral("Aumento CEB"));
  txAumento_cfb = montos.CajaMonto("txAumento_cfb", QStringLiteral("Aumento CFB"));
  txMonto_div_ceb = montos.CajaMonto("txMonto_div_ceb", QStringLiteral("Dividendo CEB"));
  txMonto_div_cfb = montos.CajaMonto("txMonto_div_cfb", QStringLiteral("Dividendo CFB"));
  txMonto_isr_ceb = montos.CajaMonto("txMonto_isr_ceb", QStringLiteral("Impuesto CEB"));
  txMonto_isr_cfb = montos.CajaMonto("txMonto_isr_cfb", QStringLiteral("Impuesto CFB"));
  txNeto_ceb = montos.CajaMonto("txNeto_ceb", QStringLiteral("Dividendo neto CEB"));
  txNeto_cfb = montos.CajaMonto("txNeto_cfb", QStringLiteral("Dividendo neto CFB"));
  // The fraction needs six decimals, as it holds the part of a share left over, so it brings its
  // own format.
  txFraccion = montos.CajaMonto("txFraccion", QStringLiteral("Remanente no entero"), "###,###,##0.000000");
  txMonto_fraccion = montos.CajaMonto("txMonto_fraccion", QStringLiteral("Monto del remanente"));
  // These boxes hold codes and keys bound to columns, while the user sees combos or joined text.
  // CopieCodigosCombos and SincroniceCombos carry the codes of the five lists between the two.
  txOrigen = montos.Oculta("txOrigen");
  txTipo_suceso = montos.Oculta("txTipo_suceso");
  txEstado = montos.Oculta("txEstado");
  txTip_per = montos.Oculta("txTip_per");
  txNum_acc = montos.Oculta("txNum_acc");
  txCod_cta = montos.Oculta("txCod_cta");
  txCod_sub = montos.Oculta("txCod_sub");
  txPago_dividendos = montos.Oculta("txPago_dividendos");
  txTimestamp = montos.Oculta("txTimestamp");
  txIsin = montos.Oculta("txIsin");
  (new QVBoxLayout(marcoMontos))->addWidget(montos.Widget());

  // The headings follow the order of Sql_consulta_original column by column. From ASAMBLEA onwards
  // they are the eleven key values of the row, so a column added or moved here must change there
  // and in the positions of the field list as well.
  Detalle = CreeCuadricula(this, "Detalle", {"Suceso", "Emisor", "Tipo", "Estado", "Tipo\npersona", "Documento", "Cantidad",
                                             "Dividendo", "ASAMBLEA", "SUCESO", "NUM_ACC", "NEM_DEP", "NEM_SUC", "COD_CTA",
                                             "COD_SUB", "EMISION", "INSTRUMENTO", "NUM_CUENTA", "COD_CUSTODIO"});
  // Grid columns count from 0, so 6 is the quantity and 7 the dividend; the field list in
  // Configure counts the same columns from 1.
  Detalle->FijeFormatoColumna(6, ModUtil::Formato(QStringLiteral("#,##0")));
  Detalle->FijeFormatoColumna(7, ModUtil::Formato(QStringLiteral("#,##0.00")));
  Avance = new QProgressBar(this);
  Avance->setObjectName(QStringLiteral("Avance"));
  Avance->hide();
  beBarraEstado = new plataforma::BarraEstado(1, this);
  beBarraEstado->setObjectName(QStringLiteral("beBarraEstado"));

  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(BarraMenu);
  columna->addWidget(marcoSuceso);
  columna->addWidget(marcoBeneficiario);
  columna->addWidget(marcoMontos);
  columna->addWidget(Detalle, 1);
  columna->addWidget(Avance);
  columna->addWidget(beBarraEstado);
}

// The order matters: the event is checked before Configure writes it into the query conditions,
// and Configure runs before the fields are connected and the first search is made.
void CIMADESF::Cargue() {
  // When session parameter i is EMISO, parameter t gives the one issuer the user may see. An empty
  // emisorPropio_ means no such limit.
  emisorPropio_ = ModUtil::DevuelvaParametro("i") == QLatin1String("EMISO") ? ModUtil::DevuelvaParametro("t") : QString();
  LleneListas();
  if (EventoFijo()) {
    ModUtil::EjecuteSql(QStringLiteral("select emisor from custodia..AES_ASAMBLEA_ACCIONISTA where asamblea=") +
                        QString::number(Asamblea));
    const bool hay = Funciones_Varias::HayFila();
    const QString emisor = hay ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
    ModUtil::CanceleResultados();
    // An assembly that does not exist, or belongs to another issuer than the user's own, is
    // dropped by zeroing both numbers. EventoFijo is asked again after this point.
    if (!hay || (!emisorPropio_.isEmpty() && emisor != emisorPropio_)) Asamblea = Suceso = 0;
  }
  Configure();
  ConecteCampos();
  if (EventoFijo()) {
    txAsamblea->setText(QString::number(Asamblea));
    txSuceso->setText(QString::number(Suceso));
    bool avise = false;
    Pantalla.EjecuteBusqueda(avise);
    Pantalla.Anuncie(QString());
  }
}

void CIMADESF::LleneListas() {
  tipos_ = std::make_unique<claTiposDePersona>();
  // Person types count from 1. Each item joins code and description with " - ", the separator at
  // which CopieCodigosCombos cuts the code off again.
  for (std::int16_t i = 1; i <= tipos_->CantidadCodigos(); ++i)
    coTip_per->addItem(tipos_->llave(i) + QStringLiteral(" - ") + tipos_->descripcion(i));
  coTip_per->setCurrentIndex(-1);
}

// Describes the screen to Pantalla: table, procedures, query, options and fields. InicioClase
// comes after all of them.
void CIMADESF::Configure() {
  claPantalla& m = Pantalla;
  m.forma = this;
  m.proceso = QStringLiteral("CIMADESF");
  m.BaseDatos = QStringLiteral("custodia");
  m.tabla = QStringLiteral("AES_SUCESO_BENEFICIARIO");
  m.SP_alta = claPantalla::NombreProcedimiento(QStringLiteral("sp_alta_"), m.tabla);
  m.SP_baja = claPantalla::NombreProcedimiento(QStringLiteral("sp_baja_"), m.tabla);
  m.SP_cambio = claPantalla::NombreProcedimiento(QStringLiteral("sp_cambio_"), m.tabla);
  // The order must match the headings of Detalle. The first column joins both numbers, so assembly
  // 12 and event 3 read 12.3. The eighth is the net dividend: 100 and 50 less taxes of 8 and 4
  // show 138.
  m.Sql_consulta_original = QStringLiteral(
      "convert(varchar(10),a.asamblea)+'.'+convert(varchar(10),a.suceso),d.emisor,b.tipo_suceso,b.estado,c.tip_per,"
      "c.num_ced,a.cantidad_ceb+a.cantidad_cfb,a.monto_div_ceb+a.monto_div_cfb-a.monto_isr_ceb-a.monto_isr_cfb,"
      "a.asamblea,a.suceso,a.num_acc,a.nem_dep,a.nem_suc,a.cod_cta,a.cod_sub,a.emision,a.instrumento,a.num_cuenta,"
      "a.cod_custodio");
  m.Sql_fuente = QStringLiteral(
      "custodia..AES_SUCESO_BENEFICIARIO a, custodia..AES_SUCESO_FINANCIERO b, marbo..CACCIONI c, "
      "custodia..AES_ASAMBLEA_ACCIONISTA d");
  // One condition ties each further table to the beneficiary row; without any of them the rows
  // would multiply.
  m.Sql_condicion_fija = QStringLiteral(
      "a.asamblea=b.asamblea and a.suceso=b.suceso and a.num_acc=c.num_acc and a.asamblea=d.asamblea");
  // The issuer limit goes into the fixed condition and not into a search field, so it does not
  // depend on what the user types.
  if (!emisorPropio_.isEmpty()) m.Sql_condicion_fija += QStringLiteral(" and d.emisor=") + cimadesf_cpp::Q(emisorPropio_);
  if (EventoFijo())
    m.Sql_condicion_fija += QStringLiteral(" and a.asamblea=") + QString::number(Asamblea) +
                            QStringLiteral(" and a.suceso=") + QString::number(Suceso);
  m.Sql_orden = QStringLiteral("a.asamblea, a.suceso, c.tip_per, c.num_ced");
  m.PreguntarAntesBorrar = true;
  m.IgnorarTipoLetra = true;
  m.EspereMensajeRegistroNuevo = true;
  m.PermitirBorradoMasivo = true;
  m.LlenarCuadrículaNuevoRegistro = true;
  m.ConstruyaHileraBitacora = false;
  m.Cuadricula = Detalle;
  m.BarraMenu = BarraMenu;
  m.JuegoImagenes = &imagenes_;
  m.BarraEstado = beBarraEstado;

  using enum claCampo::Bandera;
  const unsigned libre = EventoFijo() ? 0u : kConsultable;  // the event's fields, unless one is fixed
  // With a fixed event the assembly and event numbers can be neither typed nor searched;
  // manDefinaValoresFijos supplies them.
  const unsigned clave = EventoFijo() ? 0u : (kIncluible | kConsultable);
  // Marks the columns that together identify a beneficiary row. All of them are obligatory, so
  // each needs a value, typed or derived.
  constexpr unsigned kLlaveTabla = kLlave | kPropio | kObligatorio;
  // Marks values that come from the joined tables or from an expression and are not columns of the
  // beneficiary table.
  constexpr unsigned kOtra = kSinTabla;
  // The number after the flags is the value's position in Sql_consulta_original counted from 1,
  // such as 9 for a.asamblea and 19 for a.cod_custodio, or 0 when the grid lacks it. Combos have
  // no column; the hidden box that follows each one does. Computed values give an expression in
  // place of a column name.
  m.AgregueCampos({
      {txAsamblea, "a", "asamblea", "N", kLlaveTabla | clave, 9, "Número de asamblea"},
      {txSuceso, "a", "suceso", "N", kLlaveTabla | clave, 10, "Número de suceso"},
      {txNem_emi, "d", "emisor", "C", kOtra | libre, 2, "Código de emisor"},
      {txFecha_ejecucion, "b", "fecha_ejecucion", "F", kOtra | kNulo | libre, 0, "Fecha de ejecución del suceso"},
      {coOrigen, {}, {}, "C", libre, 0, "Tipo de valor"},
      {txOrigen, "b", "origen", "C", kOtra, 0, "Tipo de valor"},
      {coTipo_suceso, {}, {}, "C", libre, 0, "Tipo de suceso"},
      {txTipo_suceso, "b", "tipo_suceso", "C", kOtra, 3, "Tipo de suceso"},
      {coEstado, {}, {}, "C", libre, 0, "Estado del suceso"},
      {txEstado, "b", "estado", "C", kOtra, 4, "Estado del suceso"},
      {txFecha_corte, "b", "fecha_corte_suceso", "F", kOtra | libre, 0, "Fecha de corte para lista de beneficiarios"},
      {coTip_per, {}, {}, "C", kIncluible | kConsultable, 0, ""},
      {txTip_per, "c", "tip_per", "C", kOtra, 5, "Tipo de persona"},
      {txNum_ced, "c", "num_ced", "C", kOtra | kIncluible | kConsultable, 6, "Número de documento de identificación"},
      {txNom_acc, "c", "nom_acc", "C", kOtra | kConsultable, 0, "Nombre del accionista"},
      {txNum_acc, "a", "num_acc", "C", kLlaveTabla, 11, "Código de accionista", {}, 10},
      {txNem_dep, "a", "nem_dep", "C", kLlaveTabla | kConsultable, 12, "Código de depositante", {}, 5},
      {txNem_suc, "a", "nem_suc", "C", kLlaveTabla | kConsultable, 13, "Código de sucursal", {}, 5},
      {txCuenta, {}, "a.cod_cta+a.cod_sub", "C", kOtra | kConsultable | kObligatorio, 0, "Código de cuenta"},
      {txCod_cta, "a", "cod_cta", "C", kLlaveTabla, 14, "Código de cuenta", {}, 3},
      {txCod_sub, "a", "cod_sub", "C", kLlaveTabla, 15, "Código de subcuenta", {}, 3},
      {txCod_custodio, "a", "cod_custodio", "N", kLlaveTabla | kIncluible | kConsultable, 19, "Código de custodio"},
      {txNum_cuenta, "a", "num_cuenta", "C", kLlaveTabla | kIncluible | kConsultable, 18,
       "Número de cuenta en custodio", {}, 15},
      {txInstrumento, "a", "instrumento", "C", kLlaveTabla | kIncluible | kConsultable, 17,
       "Código de instrumento", {}, 5},
      {txEmision, "a", "emision", "C", kLlaveTabla | kIncluible | kConsultable, 16, "Emisión", {}, 10},
      {txCantidad_ceb, "a", "cantidad_ceb", "N", kPropio | kNulo | kConsultable, 0, "Saldo acciones compradas en bolsa"},
      {txCantidad_cfb, "a", "cantidad_cfb", "N", kPropio | kNulo | kConsultable, 0, "Saldo acciones compradas fuera de bolsa"},
      {txAumento_ceb, "a", "aumento_ceb", "N", kPropio | kIncluible | kModificable | kConsultable, 0,
       "Aumento en acciones compradas en bolsa"},
      {txAumento_cfb, "a", "aumento_cfb", "N", kPropio | kIncluible | kModificable | kConsultable, 0,
       "Aumento en acciones compradas fuera de bolsa"},
      {txMonto_div_ceb, "a", "monto_div_ceb", "N", kPropio | kNulo | kConsultable, 0, "Dividendo en efectivo sobre acciones CEB"},
      {txMonto_div_cfb, "a", "monto_div_cfb", "N", kPropio | kNulo | kConsultable, 0, "Dividendo en efectivo sobre acciones CFB"},
      {txMonto_isr_ceb, "a", "monto_isr_ceb", "N", kPropio | kNulo | kConsultable, 0,
       "Impuesto al dividendo en efectivo sobre acciones CEB"},
      {txMonto_isr_cfb, "a", "monto_isr_cfb", "N", kPropio | kNulo | kConsultable, 0,
       "Impuesto al dividendo en efectivo sobre acciones CFB"},
      {txNeto_ceb, {}, "a.monto_div_ceb-a.monto_isr_ceb", "N", kOtra | kConsultable, 0,
       "Dividendo neto en efectivo sobre acciones CEB"},
      {txNeto_cfb, {}, "a.monto_div_cfb-a.monto_isr_cfb", "N", kOtra | kConsultable, 0,
       "Dividendo neto en efectivo sobre acciones CFB"},
      {txFraccion, "a", "fraccion", "N", kPropio | kNulo | kConsultable, 0, "Remanente no entero de acciones"},
      {txMonto_fraccion, "a", "monto_fraccion", "N", kPropio | kNulo | kConsultable, 0,
       "Monto asociado al remanente no entero de acciones"},
      {coPago_dividendos, {}, {}, "C", kConsultable, 0, ""},
      {txPago_dividendos, "a", "pago_dividendos", "C", kPropio | kNulo, 0, "", {}, 1},
      {txTimestamp, "a", "timestamp", "TS", kPropio | kNulo, 0, "Variable para uso del VUVIR, tipo TIMESTAMP"},
  });
  m.InicioClase();
  // Connected after InicioClase, so neither a key nor a row change reaches Pantalla before it is
  // set up.
  connect(BarraMenu, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& k) { Tecla(k); });
  connect(Detalle, &plataforma::Cuadricula::CambioDeFila, this, [this] { Pantalla.CambioDeFila(); });
}

void CIMADESF::ConecteCampos() {
  plataforma::InstaleFiltroTeclas(txNem_emi, [this](int& tecla) {
    if (Pantalla.I_o_M()) ModUtil::FiltreTeclaCodigo(tecla);
  });
  plataforma::InstaleSalida(txNem_emi, [this] {
    if (!Pantalla.I_o_M()) return;
    // ValideEmisor takes a box for the issuer's name, which this screen does not show, so a
    // temporary one receives it.
    QLineEdit sinNombre;
    bool encontrado = false;
    ConVal::ValideEmisor(*txNem_emi, sinNombre, true, encontrado);
  });
  // Leaving either number tries to load the event. LleneDatosSuceso(false) does nothing until both
  // are above zero, so the order of typing does not matter.
  for (QLineEdit* numero : {txAsamblea, txSuceso}) plataforma::InstaleSalida(numero, [this] { LleneDatosSuceso(false); });
  plataforma::InstaleSalida(txFecha_ejecucion, [this] {
    if (Pantalla.I_o_M()) Funciones_Varias::ValideFecha(txFecha_ejecucion, true, true, false, true);
  });
  // The length is the number of leading characters that form each list's code.
  const struct {
    QComboBox* lista;
    int largo;
  } escritas[] = {{coEstado, 2}, {coTipo_suceso, 2}, {coOrigen, 3}};
  // Each entry is captured by value because the array is gone by the time the focus leaves a list.
  for (const auto& e : escritas)
    plataforma::InstaleSalida(e.lista, [this, e] {
      if (!Pantalla.I_o_M()) return;
      Funciones_Varias::BusqueEnCombo(e.lista, e.largo, QStringLiteral("c"), QString());
      // The type code is copied at once, and an unmatched text empties it; the other codes wait
      // for CopieCodigosCombos.
      if (e.lista == coTipo_suceso)
        txTipo_suceso->setText(coTipo_suceso->currentIndex() < 0 ? QString() : coTipo_suceso->currentText().left(2));
    });
  plataforma::InstaleSalida(coTip_per, [this] { txNum_ced->setFocus(); });
  plataforma::InstaleSalida(txNum_ced, [this] { SalgaDocumento(); });
}

void CIMADESF::Tecla(const QString& clave) {
  const QString k = clave.trimmed().toLower();
  // Stopping is handled ahead of the procesando_ test, since it has to work during a run. Without
  // a run corrida_ is null and the key does nothing.
  if (k == QLatin1String("detener")) {
    if (corrida_) corrida_->Cancele();
    return;
  }
  // While a process runs, keys other than stop are dropped, so a second operation cannot start on
  // top of it.
  if (procesando_) return;
  if (k == QLatin1String("importar")) return Importe();
  if (k == QLatin1String("imprimir")) return Imprima();
  if (k == QLatin1String("confirmar") || k == QLatin1String("detalle")) return;
  // Must come before Borre and Pantalla.Menu, which work from the hidden boxes and not from the
  // combo texts.
  CopieCodigosCombos();
  if (k == QLatin1String("borrar")) return Borre();
  Pantalla.Menu(k);
}

void CIMADESF::Borre() {
  Pantalla.CambieModo(QStringLiteral("M"));
  Pantalla.CambieModo(QStringLiteral("X"));
  // The delete reaches Pantalla just for events of type DE, the same rule that manValidarCampos
  // applies when saving.
  if (txTipo_suceso->text().trimmed() != QLatin1String("DE")) {
    plataforma::MsgBox(
        QStringLiteral("No se permite eliminar registros para sucesos que NO sean del tipo 'Desmaterialización'"));
    return;
  }
  Pantalla.Menu(QStringLiteral("borrar"));
}

// Pairs each list with its hidden box and the length of its code. Both directions of copying use
// this table, so a new list with a code has to be added here.
std::vector<CIMADESF::ListaCodigo> CIMADESF::ListasConCodigo() const {
  return {{coTipo_suceso, txTipo_suceso, 2}, {coEstado, txEstado, 2}, {coOrigen, txOrigen, 3}, {coTip_per, txTip_per, 3},
          {coPago_dividendos, txPago_dividendos, 1}};
}

// Each code is the text before " - ", but the payment's, which is its first character.
void CIMADESF::CopieCodigosCombos() {
  for (const ListaCodigo& l : ListasConCodigo()) {
    Funciones_Varias::CopieCodigoCombo(l.codigo, l.lista, QStringLiteral(" - "));
    // The cut applies when an item is chosen. "01 - Incluído" gives 01, already two long, while
    // "AES - Acciones" in the payment list gives AES and then A.
    if (l.lista->currentIndex() >= 0) l.codigo->setText(l.codigo->text().left(l.largo));
  }
}

// The way back: picks in each list the item whose first characters match the hidden code. It has
// to run after the hidden boxes are filled.
void CIMADESF::SincroniceCombos() {
  for (const ListaCodigo& l : ListasConCodigo())
    Funciones_Varias::SincronizeCombo(l.codigo, l.lista, l.largo, QStringLiteral("c"));
}

// Fills the six boxes of the event from its two numbers. The forced call skips the tests on mode
// and numbers, as needed when a stored row is displayed or the event is fixed.
void CIMADESF::LleneDatosSuceso(bool forzado) {
  namespace k = cimadesf_cpp;
  // An empty or non-numeric box converts to 0 and so counts as no number.
  const bool numeros = txAsamblea->text().trimmed().toLongLong() > 0 && txSuceso->text().trimmed().toLongLong() > 0;
  if (!forzado && !(Pantalla.I_o_M() && numeros)) return;
  // Style 103 returns dates as dd/mm/yyyy, which fills the ten characters exactly.
  ModUtil::EjecuteSql(QStringLiteral("select a.emisor, convert(char(10),b.fecha_ejecucion,103), "
                                     "convert(char(10),b.fecha_corte_suceso,103), b.origen, b.tipo_suceso, b.estado") +
                      k::kSalto +
                      QStringLiteral("from custodia..AES_ASAMBLEA_ACCIONISTA a, custodia..AES_SUCESO_FINANCIERO b") +
                      k::kSalto + QStringLiteral("where a.asamblea=b.asamblea") + k::kSalto +
                      QStringLiteral("and b.asamblea=") + k::Numero(txAsamblea) + k::kSalto +
                      QStringLiteral("and b.suceso=") + k::Numero(txSuceso));
  const bool hay = Funciones_Varias::HayFila();
  int columna = 1;
  // The boxes stand in the order of the selected columns. When the event is missing all six are
  // emptied, so data of the previous one does not remain.
  for (QLineEdit* caja : {txNem_emi, txFecha_ejecucion, txFecha_corte, txOrigen, txTipo_suceso, txEstado})
    caja->setText(hay ? Funciones_Varias::DevuelvaColumna(columna++).trimmed() : QString());
  ModUtil::CanceleResultados();
  // The message waits until the results are dropped, so no query stays open behind the dialog.
  if (!hay) plataforma::MsgBox(QStringLiteral("Suceso financiero no existe"));
  SincroniceCombos();
}

void CIMADESF::BusqueSuceso() {
  // A fixed event cannot be exchanged for another through the picker.
  if (EventoFijo() || !Pantalla.I_o_M()) return;
  ConVal::EscojaSuceso(*txAsamblea, *txSuceso, txNem_emi->text().trimmed());
  LleneDatosSuceso(false);
}

// Puts the values that the user may not choose into the record.
void CIMADESF::manDefinaValoresFijos(ModoPantalla&) {
  if (EventoFijo()) {
    txAsamblea->setText(QString::number(Asamblea));
    txSuceso->setText(QString::number(Suceso));
    LleneDatosSuceso(true);
    coTip_per->setFocus();
  }
  // Set last, because LleneDatosSuceso empties the issuer when it finds no event.
  if (!emisorPropio_.isEmpty()) txNem_emi->setText(emisorPropio_);
}

// Completes a row with what its own table lacks: event data, the shareholder's identity, the
// joined account number, net dividends and the combo texts.
void CIMADESF::manCalculeOtrosValores() {
  namespace k = cimadesf_cpp;
  LleneDatosSuceso(true);
  ModUtil::EjecuteSql(QStringLiteral("select tip_per, num_ced, nom_acc from marbo..CACCIONI where num_acc=") +
                      k::Q(txNum_acc->text().trimmed()));
  const bool hay = Funciones_Varias::HayFila();
  txTip_per->setText(hay ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString());
  // The mask is removed first, so the stored number is not fitted to one left over from another
  // person type.
  txNum_ced->FijeMascara(QString());
  txNum_ced->FijeTexto(hay ? Funciones_Varias::DevuelvaColumna(2).trimmed() : QString());
  const QString nombre = hay ? Funciones_Varias::DevuelvaColumna(3).trimmed() : QString();
  ModUtil::CanceleResultados();
  MuestreNombre(nombre);
  // Joins what the table keeps apart: cod_cta 123 and cod_sub 456 show as 123456.
  txCuenta->setText(txCod_cta->text().trimmed() + txCod_sub->text().trimmed());
  // Both amounts must be readable: 100 less 8 gives 92, but with either one blank the net stays
  // blank instead of passing for zero.
  const auto neto = [](const QLineEdit* dividendo, const QLineEdit* impuesto) {
    const auto d = ModUtil::LeaNumero(Funciones_Varias::TextoControl(dividendo));
    const auto i = ModUtil::LeaNumero(Funciones_Varias::TextoControl(impuesto));
    return d && i ? (*d - *i).Texto() : QString();
  };
  txNeto_ceb->setText(neto(txMonto_div_ceb, txMonto_isr_ceb));
  txNeto_cfb->setText(neto(txMonto_div_cfb, txMonto_isr_cfb));
  // LleneDatosSuceso has already matched the combos, but before the person type was read, so they
  // are matched again.
  SincroniceCombos();
}

void CIMADESF::manValidarCampos(const ModoPantalla&) {
  // Error flag and message are set on every call, so a refusal does not linger once the type is
  // DE. An empty type, as when the event was not found, is refused too.
  Pantalla.Hay_error = txTipo_suceso->text().trimmed() != QLatin1String("DE");
  Pantalla.Mensaje_error =
      Pantalla.Hay_error
          ? QStringLiteral("No se permite incluir o modificar registros para sucesos que NO sean del tipo 'Desmaterialización'")
          : QString();
}
