/*
 * Shows a filter window and turns its boxes into a report on account assignments. Cargue sets the
 * date and decides whether the user may choose the depositant, Sentencia builds the select, and
 * Corra runs it and sends the rows to the printer, the viewer or a file. Rows are read one at a
 * time from the session: HayFila moves to the next and the line builders take its columns by
 * number. The select's rows therefore stay pending until the final CanceleResultados. Headings and
 * counters travel in global variables that a printed run sets again.
 */
#include "intl/assignment/CIINFASI.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CETBAR.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/LineaComas.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "picklists/EtiquetaClic.h"
#include "picklists/FiltroDepositante.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

namespace ciinfasi_cpp {

const QString kFormulario = QStringLiteral("CIINFASI");
// What the masked date box holds while nothing is typed; comparing with it is how the code tells
// that there is no date to check or filter by.
const QString kSinFecha = QStringLiteral("__/__/____");
const QString kImpresora = QStringLiteral("IMPRESORA");
const QString kPantalla = QStringLiteral("PANTALLA");
const QString kArchivo = QStringLiteral("ARCHIVO");
constexpr int kLineasPorPagina = 90;

// The line builders ask for these columns by position, counted from 1: 3 is the assignment date,
// 11 its time and 12 the cus_ent and sub_ent pair. A column inserted in the middle shifts the
// numbers used in LineaDetalle and LineaArchivo.
const char* const kColumnas =
    "select num_ope,convert(char(10),fec_ope,103),convert(char(10),fec_asi,103),est_asi,con_ope,"
    "nem_dep+'-'+nem_suc,pue_com+'-'+suc_com,can_tit,val_fa,cod_cta+cod_sub,convert(char(8),fec_asi,108),"
    "cus_ent+'-'+sub_ent from marbohis..CEOPEDENHIS";

const char* const kLeyenda[] = {"P: Pendiente de asignar cuenta", "A: Operación asignada y aceptada",
                                "C: Pendiente de confirmar por depositante tercero",
                                "R: Rechazada por depositante tercero"};

// The file's dialog cancelled ends the run quietly; any other failure has the kit's words.
AvisoError PalabrasArchivo(const ErrorInforme& error) {
  if (error.numero == ErrorInforme::kCancelado) return {};
  return PalabrasError::ConsultaPrimero(error);
}

QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); }

// The current row as the printer and the viewer show it: 133 columns.
QString LineaDetalle() {
  using CERUTINA::AjusteDerecha;
  using CERUTINA::AjusteIzquierda;
  using ModUtil::FormateeConMascara;
  // The widths 12+11+11+14+8+7+12+12+8+15+10+13 add up to 133, the value Corra gives
  // gAnchoInforme. Column 11, the time, is placed right after the date in column 3. Changing a
  // width also moves the values under the fixed headings of LleneEncabezado.
  return AjusteIzquierda(QLatin1Char(' ') + FormateeConMascara(Columna(1), QStringLiteral("############")), 12) +
         AjusteIzquierda(Columna(2), 11) + AjusteIzquierda(Columna(3), 11) + AjusteIzquierda(Columna(11), 14) +
         AjusteIzquierda(FormateeConMascara(Columna(4), QStringLiteral("000")), 8) + AjusteIzquierda(Columna(5), 7) +
         AjusteIzquierda(Columna(6), 12) + AjusteIzquierda(Columna(7), 12) +
         AjusteDerecha(FormateeConMascara(Columna(8), QStringLiteral("0000")), 8) +
         AjusteDerecha(FormateeConMascara(Columna(9), QStringLiteral("###,###,##0.00")), 15) +
         AjusteDerecha(Columna(10), 10) + AjusteDerecha(Columna(12), 13);
}

// The current row as a file line: the twelve values as they come, in the printed order.
QString LineaArchivo() {
  QStringList valores;
  for (int n : {1, 2, 3, 11, 4, 5, 6, 7, 8, 9, 10, 12}) valores << Columna(n);
  return LineaComas::Linea(valores);
}

// Corra has to fetch gFechaServidor before this runs, since the title includes it.
void LleneEncabezado() {
  gEncabezado1 = QStringLiteral("INFORME DE ASIGNACION DE CUENTAS Y DEPOSITANTES ") +
                 Funciones_Varias::ConviertaFechaPantalla(gFechaServidor);
  // The headings are shared globals, so the unused ones are emptied lest another report's text be
  // printed.
  for (QString* h : {&gEncabezado2, &gEncabezado3, &gEncabezado4, &gEncabezado5, &gEncabezado6, &gEncabezado7,
                     &gEncabezado8})
    h->clear();
  gEncabezado9 = QStringLiteral(
      " NUMERO      FECHA          FECHA HORA      ESTADO  CONSECUTIVO   PUESTO    DEPOSITANTE   CANTIDAD      VALOR"
      "     CUENTA     CUSTODIA");
  gEncabezado10 = QStringLiteral(
      " OPERACION   OPERACION      ASIGNACION              DENOMINACION COMPRADOR   COMPRADOR     TITULOS      FACIAL");
}

}  // namespace ciinfasi_cpp

CIINFASI::CIINFASI(QWidget* padre) : QWidget(padre, Qt::Window) {
  setObjectName(ciinfasi_cpp::kFormulario);
  setWindowTitle(QStringLiteral("Informe de asignaciones realizadas"));
  auto* columna = new QVBoxLayout(this);
  Tbar2 = new plataforma::BarraHerramientas(this);
  Tbar2->setObjectName(QStringLiteral("Tbar2"));
  Tbar2->AgregueBoton(QStringLiteral("Imprimir"), QStringLiteral("Imprimir"));
  Tbar2->AgregueBoton(QStringLiteral("Visualizar"), QStringLiteral("Visualizar"));
  Tbar2->AgregueBoton(QStringLiteral("Ascii"), QStringLiteral("Archivo ASCII"));
  Tbar2->AgregueBoton(QStringLiteral("Salir"), QStringLiteral("Salir"));
  columna->addWidget(Tbar2);

  auto* filtro = new QGroupBox(QStringLiteral("Filtrar para "), this);
  columna->addWidget(filtro);
  auto* formulario = new QFormLayout(filtro);
  CreeFiltroDepositante(filtro, formulario, [this](const char* nombre) { return Caja(nombre); }, [this] { return todos_; },
                        true);
  MskFec_Operacion = new plataforma::CajaMascara(filtro);
  MskFec_Operacion->setObjectName(QStringLiteral("MskFec_Operacion"));
  MskFec_Operacion->FijeMascara(QStringLiteral("##/##/####"));
  formulario->addRow(QStringLiteral("Fecha de Operación"), MskFec_Operacion);
  txOperacion = Caja("txOperacion");
  formulario->addRow(QStringLiteral("Número de operación"), txOperacion);
  auto* estado = new QGroupBox(QStringLiteral("Estado"), filtro);
  auto* opciones = new QVBoxLayout(estado);
  optodos = new QRadioButton(QStringLiteral("Todos"), estado);
  opaceptado = new QRadioButton(QStringLiteral("Aceptadas"), estado);
  opendiente = new QRadioButton(QStringLiteral("Pendientes de Asignar"), estado);
  opconfirmar = new QRadioButton(QStringLiteral("Pendientes de Confirmar"), estado);
  oprechazadas = new QRadioButton(QStringLiteral("Rechazadas"), estado);
  // Sharing one parent makes Qt keep the five exclusive, so Sentencia finds at most one checked.
  for (QRadioButton* op : {optodos, opaceptado, opendiente, opconfirmar, oprechazadas}) opciones->addWidget(op);
  formulario->addRow(estado);
  chktodas = new QCheckBox(QStringLiteral("Todas las Asignaciones"), filtro);
  formulario->addRow(chktodas);
  HabiliteDepositante(false);

  plataforma::InstaleEntrada(MskFec_Operacion, [this] { Funciones_Varias::SeleccioneTexto(MskFec_Operacion); });
  // An untouched mask is let through, because an empty date means no filter on it.
  plataforma::InstaleSalida(MskFec_Operacion, [this] {
    if (MskFec_Operacion->Texto() != ciinfasi_cpp::kSinFecha) Funciones_Varias::ValideFecha(MskFec_Operacion, true, true, false, false);
  });
  plataforma::InstaleSalida(txOperacion, [this] { RelleneOperacion(); });
  connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &CIINFASI::ProceseBoton);
}

CIINFASI* CIINFASI::Abra(QWidget* padre) {
  auto* forma = new CIINFASI(padre);
  forma->setAttribute(Qt::WA_DeleteOnClose);
  // WA_DeleteOnClose acts on closing, and a window that failed to load is never shown or closed
  // here, so it is deleted by hand.
  if (!forma->Cargue()) {
    delete forma;
    return nullptr;
  }
  forma->show();
  return forma;
}

// Also handed to the depositant filter, so boxes made through it select their text on entry and
// handle Enter like the operation number.
QLineEdit* CIINFASI::Caja(const char* nombre) {
  auto* caja = new QLineEdit(this);
  caja->setObjectName(QString::fromLatin1(nombre));
  plataforma::InstaleEntrada(caja, [caja] { Funciones_Varias::SeleccioneTexto(caja); });
  plataforma::InstaleFiltroTeclas(caja, [caja](int& tecla) { Funciones_Varias::AvanceConEnter(caja, tecla); });
  return caja;
}

void CIINFASI::HabiliteDepositante(bool habilite) {
  for (QWidget* w : std::initializer_list<QWidget*>{txDepositante, txSucursal, txNom_dep, txNom_suc, etNem_dep,
                                                    etNem_suc})
    w->setEnabled(habilite);
}

bool CIINFASI::Cargue() {
  ModUtil::EjecuteSql(QStringLiteral("select convert(char(10),getdate(),103),convert(char(8),getdate(),8)"));
  // The value is copied out before the results are cancelled, and cancelling comes before the test
  // so that it happens on both paths.
  const bool hay = Funciones_Varias::HayFila();
  const QString hoy = hay ? Funciones_Varias::DevuelvaColumna(1) : QString();
  ModUtil::CanceleResultados();
  if (!hay) {
    plataforma::MsgBox(QStringLiteral("No hay comunicación con el servidor"));
    return false;
  }
  MskFec_Operacion->FijeTexto(hoy);
  const QString perfil = Funciones_Varias::ConsultePerfil(ModUtil::DevuelvaParametro("-u"), QStringLiteral("VORTA"));
  // Either condition is enough: BOLSA in parameter -i or the profile COSUG. Everyone else gets the
  // depositant boxes filled in and disabled.
  todos_ = ModUtil::DevuelvaParametro("-i") == QLatin1String("BOLSA") || perfil == QLatin1String("COSUG");
  HabiliteDepositante(todos_);
  if (!todos_) {
    // Held to its own code and branch even when the lookup finds nothing: empty boxes would
    // filter nothing.
    const QString empresa = ModUtil::DevuelvaParametro("-t");
    txDepositante->setText(empresa);
    txSucursal->setText(ModUtil::DevuelvaParametro("-e"));
    ModUtil::EjecuteSql(QStringLiteral("select nom_dep,tip_dep from marbo..CEDEPOSI where nem_dep=") +
                        ModUtil::EncierreEnComillas(empresa));
    // Without a row the type stays empty, as it does for users who choose freely, and Sentencia
    // then filters on the buyer's columns.
    if (Funciones_Varias::HayFila()) {
      txNom_dep->setText(Funciones_Varias::DevuelvaColumna(1).trimmed());
      tipoDepositante_ = Funciones_Varias::DevuelvaColumna(2).trimmed();
    }
    ModUtil::CanceleResultados();
  }
  optodos->setChecked(true);
  CETBAR::AplaneBarra(Tbar2);
  return true;
}

void CIINFASI::RelleneOperacion() {
  Funciones_Varias::RelleneCampo(txOperacion, 12, QStringLiteral("0"), false, true);
}

void CIINFASI::ProceseBoton(const QString& boton) {
  // Repeats the leave handler's padding, since a click on the toolbar need not take the focus from
  // the box.
  RelleneOperacion();
  if (boton == QLatin1String("Imprimir"))
    Corra(ciinfasi_cpp::kImpresora);
  else if (boton == QLatin1String("Visualizar"))
    Corra(ciinfasi_cpp::kPantalla);
  else if (boton == QLatin1String("Ascii"))
    Corra(ciinfasi_cpp::kArchivo);
  else if (boton == QLatin1String("Salir"))
    close();
}

// Each filled box adds one condition, and with none there is no where clause. For example,
// depositant ABC of a type other than PTO, the other boxes empty and Aceptadas checked give: where
// pue_com = 'ABC' and est_asi='A'.
QString CIINFASI::Sentencia() const {
  // For type PTO the depositant is matched against nem_dep and nem_suc, otherwise against pue_com
  // and suc_com, so the same code can find different rows.
  const bool puesto = tipoDepositante_ == QLatin1String("PTO");
  QStringList condiciones;
  const QString depositante = txDepositante->text().trimmed();
  const QString sucursal = txSucursal->text().trimmed();
  if (!depositante.isEmpty())
    condiciones << (puesto ? QStringLiteral("nem_dep = ") : QStringLiteral("pue_com = ")) +
                       ModUtil::EncierreEnComillas(depositante);
  if (!sucursal.isEmpty())
    condiciones << (puesto ? QStringLiteral("nem_suc = ") : QStringLiteral("suc_com = ")) +
                       ModUtil::EncierreEnComillas(sucursal);
  if (MskFec_Operacion->Texto() != ciinfasi_cpp::kSinFecha)
    condiciones << QStringLiteral("fec_ope=") +
                       ModUtil::EncierreEnComillas(Funciones_Varias::ConviertaFechaSql(MskFec_Operacion->Texto()));
  if (!txOperacion->text().trimmed().isEmpty())
    condiciones << QStringLiteral("num_ope=") + ModUtil::EncierreEnComillas(txOperacion->text());
  // optodos has no branch: it adds no condition on the state.
  if (opaceptado->isChecked())
    condiciones << QStringLiteral("est_asi='A'");
  else if (opendiente->isChecked())
    condiciones << QStringLiteral("est_asi='P'");
  else if (opconfirmar->isChecked())
    condiciones << QStringLiteral("est_asi='C'");
  else if (oprechazadas->isChecked())
    condiciones << QStringLiteral("est_asi='R'");
  QString sql = QString::fromLatin1(ciinfasi_cpp::kColumnas);
  if (!condiciones.isEmpty()) sql += QStringLiteral(" where ") + condiciones.join(QStringLiteral(" and "));
  // Unless all assignments are asked for, the having clause keeps the rows of each operation dated
  // with its latest fec_asi. The select lists columns outside the group by, which relies on the
  // server's SQL dialect accepting that.
  return sql + (chktodas->isChecked()
                    ? QStringLiteral(" order by fec_asi, num_ope")
                    : QStringLiteral(" group by num_ope having fec_asi=max(fec_asi) order by fec_asi, num_ope"));
}

void CIINFASI::Corra(const DestinoInforme& destino) {
  // Fetched before the report's select, whose rows stay pending in the session while the lines are
  // written.
  CERUTINA::DevuelvaFechaHoraServidor(gFechaServidor, gHoraServidor, QStringLiteral("3"));
  ModUtil::EjecuteSql(Sentencia());
  if (!CorridaClasica::HayDatos()) return;
  const bool archivo = destino == ciinfasi_cpp::kArchivo;
  CorridaClasica corrida(destino, archivo ? ciinfasi_cpp::PalabrasArchivo : PalabrasError::DestinoPrimero);
  corrida.LleneEncabezado = ciinfasi_cpp::LleneEncabezado;
  corrida.Ejecute([&] {
    // The file branch leaves before the page setup; EscribaArchivo receives LineaArchivo to build
    // its lines.
    if (archivo) {
      corrida.EscribaArchivo(CorridaClasica::kArchivoAscii, CorridaClasica::NombreConEmpresa(QStringLiteral("ASI.TXT")),
                             QString(), ciinfasi_cpp::LineaArchivo);
      plataforma::MsgBox(QStringLiteral("El archivo ASCII fue generado correctamente"));
      return;
    }
    corrida.PrepareDestino();
    gAnchoInforme = 133;
    gContadorPaginas = 0;
    gContadorLineas = 0;
    corrida.Encabece(ciinfasi_cpp::kFormulario);
    // HayDatos has already left the first row current, so it is written before HayFila is asked
    // for the next; a plain while would lose it.
    do {
      // Tested before writing, so a new page opens only when there is a row to put on it.
      if (gContadorLineas >= ciinfasi_cpp::kLineasPorPagina) corrida.NuevaPagina(ciinfasi_cpp::kFormulario);
      corrida.Escriba(ciinfasi_cpp::LineaDetalle());
    } while (Funciones_Varias::HayFila());
    corrida.Escriba(QString());
    for (const char* linea : ciinfasi_cpp::kLeyenda) corrida.Escriba(QString::fromUtf8(linea));
    corrida.Termine();
  });
  ModUtil::CanceleResultados();
}
