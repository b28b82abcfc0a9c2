#include "intl/transfers/CIMATRADIR.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QVBoxLayout>

#include "foundation/ConVal.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "intl/transfers/EstadoTraspaso.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "shell/GlobalesConsola.h"

namespace cimatradir_cpp {

const QString kSalto = QStringLiteral("\r\n");
const QString kOrigenes = QStringLiteral("INTREGAESFCE");

const BotonPantalla kBotones[] = {
    {"agregar", "Agregar un traspaso"},
    {"grabar", "Almacenar la información"},
    {"buscar", "Iniciar búsqueda"},
    {"modificar", "Modificar el traspaso"},
    {"vernover", "VER los datos al moverse en la cuadrícula"},
    {"uno", "Asignar operaciones recibidas a UN cliente"},
    {"detalle", "Ver el detalle de valores"},
    {"borrar", "Anular o devolver el traspaso directo"},
    {"aplicar", "Cerrar o Aceptar el traspaso"},
    {"imprimir", "Informe de traspaso directo"},
    {"salir", "Finalizar"},
};

const char* const kTitulos[] = {"Traspaso", "Fecha", "Entrega", "Recibe", "Estado"};

}  // namespace cimatradir_cpp

CIMATRADIR::CIMATRADIR(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CIMATRADIR"));
  setWindowTitle(QStringLiteral("Traspasos directos"));
  empresa_ = ModUtil::DevuelvaParametro("t");
  sucursal_ = ModUtil::DevuelvaParametro("e");
  tipoEmpresa_ = ModUtil::DevuelvaParametro("i");
  ConstruyaControles();
  Configure();
  LleneMotivos();
  Pantalla.InicioClase();
  ConecteManejadores();
}

// Opens a frame of the form: the next labels and controls go into it, `porFila` to a row.
void CIMATRADIR::AbraMarco(QVBoxLayout* destino, const char* titulo, int porFila) {
  auto* marco = new QGroupBox(QString::fromUtf8(titulo), this);
  rejilla_ = new QGridLayout(marco);
  destino->addWidget(marco);
  cajas_ = 0;
  porFila_ = porFila;
}

// The next label and control of the frame's rows; a named label is a clickable one.
QLabel* CIMATRADIR::Ubique(QWidget* control, const char* nombre, const char* etiqueta, const char* nombreEtiqueta) {
  control->setObjectName(QString::fromLatin1(nombre));
  QWidget* marco = rejilla_->parentWidget();
  control->setParent(marco);
  const int fila = cajas_ / porFila_, columna = cajas_ % porFila_ * 2;
  ++cajas_;
  rejilla_->addWidget(control, fila, columna + 1);
  if (!*etiqueta) return nullptr;  // the frame's title names it
  QLabel* rotulo = nombreEtiqueta ? new EtiquetaClic(QString::fromUtf8(etiqueta), marco)
                                  : new QLabel(QString::fromUtf8(etiqueta), marco);
  if (nombreEtiqueta) rotulo->setObjectName(QString::fromLatin1(nombreEtiqueta));
  rotulo->setBuddy(control);
  rejilla_->addWidget(rotulo, fila, columna);
  return rotulo;
}

QLineEdit* CIMATRADIR::Caja(const char* nombre, const char* etiqueta, EtiquetaClic** clic, const char* nombreEtiqueta) {
  auto* caja = new QLineEdit(this);
  QLabel* rotulo = Ubique(caja, nombre, etiqueta, nombreEtiqueta);
  if (clic) *clic = static_cast<EtiquetaClic*>(rotulo);
  return caja;
}

QLineEdit* CIMATRADIR::Oculta(const char* nombre) {
  auto* caja = new QLineEdit(this);
  caja->setObjectName(QString::fromLatin1(nombre));
  caja->hide();
  return caja;
}

QComboBox* CIMATRADIR::Lista(const char* nombre, const char* etiqueta,
                             std::initializer_list<const char*> items) {
  auto* lista = new QComboBox(this);
  for (const char* item : items) lista->addItem(QString::fromUtf8(item));
  lista->setCurrentIndex(-1);
  Ubique(lista, nombre, etiqueta);
  return lista;
}

void CIMATRADIR::ConstruyaControles() {
  BarraMenu = CreeBarra(this, "BarraMenu", cimatradir_cpp::kBotones, &imagenes_);
  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(BarraMenu);

  AbraMarco(columna, "Datos generales", 3);
  txTraspaso = Caja("txTraspaso", "Número de traspaso");
  txFecha_inclusion = Caja("txFecha_inclusion", "Fecha del traspaso");
  txFecha_anulacion = Caja("txFecha_anulacion", "Fecha de anulación");
  txFecha_recibo = Caja("txFecha_recibo", "Fecha de recibo");
  coEstado = Lista("coEstado", "Estado del traspaso", {});
  LleneEstados(*coEstado);
  coOrigen = Lista("coOrigen", "Origen de los valores",
                   {"Custodia internacional", "Custodia regional", "Acciones estandarizadas",
                    "Fondos de inversión"});
  txUsuario_incluye = Caja("txUsuario_incluye", "Usuario que traspasa");
  txUsuario_anula = Caja("txUsuario_anula", "Usuario que anula");
  txUsuario_recibe = Caja("txUsuario_recibe", "Usuario que recibe");

  auto* lados = new QHBoxLayout;
  columna->addLayout(lados);
  auto* entrega = new QVBoxLayout, *recibe = new QVBoxLayout;
  lados->addLayout(entrega), lados->addLayout(recibe);
  AbraMarco(entrega, "Depositante que traspasa los valores", 2);
  txDep_ent = Caja("txDep_ent", "Código depositante", &etDep_ent, "etDep_ent");
  txNombreDepEnt = Caja("txNombreDepEnt", "Nombre");
  txSuc_ent = Caja("txSuc_ent", "Código sucursal", &etSuc_ent, "etSuc_ent");
  txNombreSucEnt = Caja("txNombreSucEnt", "Nombre");
  AbraMarco(recibe, "Depositante que recibe los valores", 2);
  txDep_rec = Caja("txDep_rec", "Código depositante", &etNem_dep, "etNem_dep");
  txNombreDepRec = Caja("txNombreDepRec", "Nombre");
  txSuc_rec = Caja("txSuc_rec", "Código sucursal", &etNem_suc, "etNem_suc");
  txNombreSucRec = Caja("txNombreSucRec", "Nombre");

  auto* otros = new QHBoxLayout;
  columna->addLayout(otros);
  auto* motivo = new QVBoxLayout, *nota = new QVBoxLayout;
  otros->addLayout(motivo), otros->addLayout(nota, 1);
  AbraMarco(motivo, "Motivos Traspaso", 1);
  coMotivo = Lista("coMotivo", "Motivo Traspaso", {});
  AbraMarco(nota, "Nota", 1);
  txComentario = Caja("txComentario", "");
  veBolsa = new QCheckBox(QStringLiteral("Ingreso por bolsa"), this);
  veBolsa->setObjectName(QStringLiteral("veBolsa"));
  otros->addWidget(veBolsa);
  txEstado = Oculta("txEstado");
  txOrigen = Oculta("txOrigen");
  txTimestamp = Oculta("txTimestamp");
  txMotivo = Oculta("txMotivo");

  Traspasos = new plataforma::Cuadricula(this);
  Traspasos->setObjectName(QStringLiteral("Traspasos"));
  Traspasos->FijeColumnas(static_cast<int>(std::size(cimatradir_cpp::kTitulos)));
  for (int i = 0; i < static_cast<int>(std::size(cimatradir_cpp::kTitulos)); ++i)
    Traspasos->FijeTituloColumna(i, QString::fromUtf8(cimatradir_cpp::kTitulos[i]));
  Traspasos->FijeFormatoColumna(0, ModUtil::Formato(QStringLiteral("#,##0")));
  Avance = new QProgressBar(this);
  Avance->setObjectName(QStringLiteral("Avance"));
  Avance->hide();
  columna->addWidget(Traspasos, 1);
  columna->addWidget(Avance);
}

void CIMATRADIR::Configure() {
  claPantalla& m = Pantalla;
  m.forma = this;
  m.proceso = QStringLiteral("CIMATRDI");
  m.BaseDatos = QStringLiteral("custodia");
  m.tabla = QStringLiteral("INT_TRASPASO_DIRECTO");
  m.SP_alta = claPantalla::NombreProcedimiento(QStringLiteral("sp_alta_"), m.tabla);
  m.SP_baja = claPantalla::NombreProcedimiento(QStringLiteral("sp_baja_"), m.tabla);
  m.SP_cambio = claPantalla::NombreProcedimiento(QStringLiteral("sp_cambio_"), m.tabla);
  m.Sql_consulta_original =
      QStringLiteral("t.traspaso,convert(char(10),t.fecha_inclusion,3),t.dep_ent,t.dep_rec,t.estado");
  m.Sql_fuente =
      QStringLiteral("custodia..INT_TRASPASO_DIRECTO t, marbo..CEDEPOSI dc, marbo..CEDEPOSI dv");
  m.Sql_condicion_fija = QStringLiteral("t.dep_ent=dv.nem_dep and t.suc_ent=dv.nem_suc") + cimatradir_cpp::kSalto +
                         QStringLiteral("and t.dep_rec=dc.nem_dep and t.suc_rec=dc.nem_suc") + cimatradir_cpp::kSalto;
  m.Sql_orden = QStringLiteral("t.traspaso");
  m.Cuadricula = Traspasos;
  m.BarraMenu = BarraMenu;
  m.JuegoImagenes = &imagenes_;

  using enum claCampo::Bandera;
  constexpr unsigned kIMB = kIncluible | kModificable | kConsultable;
  m.AgregueCampos({
      {txTraspaso, "t", "traspaso", "N", kLlave | kConsultable, 1, "Número del traspaso"},
      {txFecha_inclusion, "t", "fecha_inclusion", "F", kPropio | kConsultable, 0, "Fecha del traspaso"},
      {txFecha_anulacion, "t", "fecha_anulacion", "F", kPropio | kConsultable | kNulo, 0, "Fecha de anulación"},
      {txFecha_recibo, "t", "fecha_recibo", "F", kPropio | kConsultable | kNulo, 0, "Fecha de recibido"},
      {txDep_ent, "t", "dep_ent", "C", kPropio | kIMB, 3, "Código de depositante vendedor", {}, 5},
      {txNombreDepEnt, "dv", "nom_dep", "C", kSinTabla, 0, "Nombre del depositante vendedor"},
      {txSuc_ent, "t", "suc_ent", "C", kPropio | kIMB, 0, "Código de sucursal del vendedor", {}, 5},
      {txNombreSucEnt, "dv", "nom_suc", "C", kSinTabla, 0, "Nombre de sucursal del vendedor"},
      {txDep_rec, "t", "dep_rec", "C", kPropio | kIMB, 4, "Código de depositante ciomprador", {}, 5},
      {txNombreDepRec, "dc", "nom_dep", "C", kSinTabla | kConsultable, 0, "Nombre del depositante comprador"},
      {txSuc_rec, "t", "suc_rec", "C", kPropio | kIMB, 0, "Código de sucursal del comprador", {}, 5},
      {txNombreSucRec, "dc", "nom_suc", "C", kSinTabla | kConsultable, 0, "Nombre de sucursal del que recibe"},
      {coEstado, {}, {}, "C", kConsultable, 0, "Estado de la operación"},
      {txEstado, "t", "estado", "C", kPropio, 5, "Estado de la operación"},
      {coOrigen, {}, {}, "C", kIncluible | kConsultable, 0, "Origen de los valores"},
      {txOrigen, "t", "origen", "C", kPropio, 0, "Origen de los valores"},
      {txUsuario_incluye, "t", "usuario_incluye", "C", kPropio | kConsultable, 0,
       "Código de usuario que incluyó el traspaso", {}, 10},
      {txUsuario_anula, "t", "usuario_anula", "C", kPropio | kConsultable | kNulo, 0,
       "Código de usuario que anuló el traspaso", {}, 10},
      {txUsuario_recibe, "t", "usuario_recibe", "C", kPropio | kConsultable | kNulo, 0,
       "Código de usuario que recibió el traspaso", {}, 10},
      {txComentario, "t", "comentario", "C", kPropio | kIMB | kNulo, 0, "Nota al traspaso directo", {}, 255},
      {veBolsa, "t", "bolsa", "L", kPropio | kIMB, 0, "Indicador de si el ingreso es tipo 'bolsa'"},
      {txTimestamp, "t", "timestamp", "TS", kPropio | kNulo, 0, "Variable para uso del VUVIR, tipo TIMESTAMP"},
      {coMotivo, {}, {}, "C", kIncluible | kConsultable, 0, "Motivo Traspaso"},
      {txMotivo, "t", "IdMotivo", "N", kPropio, 0, "Motivo Traspaso"},
  });
  if (EsBolsa()) return;
  m.Sql_condicion_fija += QStringLiteral("and ((t.dep_ent=") + ModUtil::EncierreEnComillas(empresa_) +
                          QStringLiteral(" and t.suc_ent=") + ModUtil::EncierreEnComillas(sucursal_) +
                          QStringLiteral(") or ") + cimatradir_cpp::kSalto + QStringLiteral("(t.dep_rec=") +
                          ModUtil::EncierreEnComillas(empresa_) + QStringLiteral(" and t.suc_rec=") +
                          ModUtil::EncierreEnComillas(sucursal_) + QStringLiteral("))") + cimatradir_cpp::kSalto;
  for (const char* columna : {"dep_ent", "suc_ent"})
    for (const char* atributo : {"consultable", "incluible", "modificable"})
      m.CambieAtributo(QString::fromLatin1(columna), QString::fromLatin1(atributo), false);
}

void CIMATRADIR::LleneMotivos() {
  coMotivo->addItem(QString());
  ModUtil::EjecuteSql(QStringLiteral("exec custodia..sp_ExtraeMotivosTraspasos "));
  while (Funciones_Varias::HayFila())
    coMotivo->addItem(Funciones_Varias::DevuelvaColumna(1).leftJustified(3, QLatin1Char(' '), true) +
                      QStringLiteral(" - ") + Funciones_Varias::DevuelvaColumna(2).trimmed());
  if (coMotivo->count() > 1) {
    coMotivo->setCurrentIndex(0);
    return;
  }
  plataforma::MsgBox(QStringLiteral("No existen motivos de traspasos directos"), plataforma::vbQuestion,
                     gSiglaEmpresa);
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void CIMATRADIR::ConecteManejadores() {
  connect(BarraMenu, &plataforma::BarraHerramientas::BotonPulsado, this, &CIMATRADIR::ProceseBoton);
  connect(Traspasos, &plataforma::Cuadricula::CambioDeFila, this, [this](int, int nueva) {
    if (nueva >= 0) Traspasos->FijeFilaActual(nueva);
    Pantalla.CambioDeFila();
    MuestreMotivo();
  });
  for (QWidget* control : std::initializer_list<QWidget*>{
           txTraspaso, txFecha_inclusion, txFecha_anulacion, txFecha_recibo, txDep_ent, txSuc_ent,
           txNombreDepEnt, txNombreSucEnt, txDep_rec, txSuc_rec, txNombreDepRec, txNombreSucRec,
           txUsuario_incluye, txUsuario_anula, txUsuario_recibe, coEstado, coOrigen}) {
    plataforma::InstaleEntrada(control, [control] { Funciones_Varias::SeleccioneTexto(control); });
    const bool codigo = control == txDep_ent || control == txSuc_ent || control == txDep_rec || control == txSuc_rec;
    plataforma::InstaleFiltroTeclas(control, [control, codigo](int& tecla) {
      if (codigo) ModUtil::FiltreTeclaCodigo(tecla);
      Funciones_Varias::AvanceConEnter(control, tecla);
    });
  }
  // A code typed or changed fills its lowest branch; a pair chosen in the list stays as chosen.
  const auto lado = [this](int i, QLineEdit* dep, QLineEdit* suc, QLineEdit* nDep, QLineEdit* nSuc) {
    plataforma::InstaleEntrada(dep, [this, i, dep] { depAnterior_[i] = dep->text(); });
    plataforma::InstaleSalida(dep, [=, this] {
      ValideDepositanteLado(dep, suc, nDep, nSuc, dep->text() != depAnterior_[i] || suc->text().trimmed().isEmpty());
    });
    plataforma::InstaleSalida(suc, [=, this] { ValideDepositanteLado(dep, suc, nDep, nSuc, false); });
  };
  lado(0, txDep_ent, txSuc_ent, txNombreDepEnt, txNombreSucEnt);
  lado(1, txDep_rec, txSuc_rec, txNombreDepRec, txNombreSucRec);
  // The sender is chosen only by the exchange on a new transfer; the receiver while typing one.
  for (EtiquetaClic* etiqueta : {etDep_ent, etSuc_ent})
    etiqueta->alClic = [this] {
      if (DeterminePosicion() == QLatin1String("BOL") && Pantalla.modo == QLatin1String("I"))
        ConVal::EscojaDepositante(*txDep_ent, *txSuc_ent, false);
    };
  for (EtiquetaClic* etiqueta : {etNem_dep, etNem_suc})
    etiqueta->alClic = [this] {
      if (Pantalla.I_o_M()) ConVal::EscojaDepositante(*txDep_rec, *txSuc_rec, false);
    };
  plataforma::InstaleSalida(coOrigen, [this] { SalgaOrigen(); });
  connect(coMotivo, &QComboBox::currentIndexChanged, this,
          [this] { txMotivo->setText(coMotivo->currentText().left(2)); });
  connect(txTraspaso, &QLineEdit::textChanged, this, [this] { LeaMotivoDelNumero(); });
}

bool CIMATRADIR::EsBolsa() const { return tipoEmpresa_ == QLatin1String("BOLSA"); }

QString CIMATRADIR::DeterminePosicion() const {
  if (EsBolsa()) return QStringLiteral("BOL");
  const auto propio = [this](const QLineEdit* dep, const QLineEdit* suc) {
    return dep->text().trimmed() == empresa_.trimmed() && suc->text().trimmed() == sucursal_.trimmed();
  };
  if (propio(txDep_ent, txSuc_ent)) return QStringLiteral("ENT");
  if (propio(txDep_rec, txSuc_rec)) return QStringLiteral("REC");
  return QStringLiteral("XXX");
}

void CIMATRADIR::manDefinaValoresFijos(ModoPantalla& modo) {
  if (modo != QLatin1String("I")) return;
  coOrigen->setCurrentIndex(0);
  txUsuario_incluye->setText(ModUtil::DevuelvaParametro("u"));
}

void CIMATRADIR::manValidarCampos(const ModoPantalla& modo) {
  if (!EsBolsa() && modo == QLatin1String("I")) {
    txDep_ent->setText(empresa_);
    txSuc_ent->setText(sucursal_);
  }
  if (coOrigen->currentIndex() < 0) {
    Pantalla.Hay_error = true;
    Pantalla.Mensaje_error = QStringLiteral("Debe especificar el origen de los valores");
  }
}

void CIMATRADIR::manCalcularAntesDeGrabar(const ModoPantalla&) {
  txOrigen->setText(cimatradir_cpp::kOrigenes.mid(3 * coOrigen->currentIndex(), 3));
}

void CIMATRADIR::manCalculeOtrosValores() { MuestreEstadoYOrigen(); }

// An empty state is "Incluído"; an empty origin, or one that is no code, the first origin.
void CIMATRADIR::MuestreEstadoYOrigen() {
  coEstado->setCurrentIndex(txEstado->text().isEmpty() ? 0 : IndiceEstado(txEstado->text()));
  const int origen = QStringLiteral(".INT.REG.AES.FCE").indexOf(QLatin1Char('.') + txOrigen->text());
  coOrigen->setCurrentIndex(txOrigen->text().isEmpty() || origen < 0 ? 0 : origen / 4);
}

void CIMATRADIR::manLleneCamposVisibles() {
  const bool incluido = txEstado->text() == QLatin1String("I");
  txComentario->setEnabled(incluido && DeterminePosicion() == QLatin1String("ENT"));
  bool encontrado = false;
  ConVal::ValideDepositante(*txDep_rec, *txSuc_rec, *txNombreDepRec, *txNombreSucRec, false, 0, encontrado);
  ConVal::ValideDepositante(*txDep_ent, *txSuc_ent, *txNombreDepEnt, *txNombreSucEnt, false, 0, encontrado);
  MuestreEstadoYOrigen();
  const bool propio = txDep_ent->text() == empresa_ && txSuc_ent->text() == sucursal_;
  const bool receptor = EsBolsa() ? incluido : propio && incluido;
  txDep_ent->setEnabled(EsBolsa() && incluido);
  txSuc_ent->setEnabled(EsBolsa() && incluido);
  txDep_rec->setEnabled(receptor);
  txSuc_rec->setEnabled(receptor);
}

// Only while typing a header: an empty code clears its side; a changed code takes its lowest
// branch; the pair as it then stands is validated with warning.
void CIMATRADIR::ValideDepositanteLado(QLineEdit* dep, QLineEdit* suc, QLineEdit* nombreDep,
                                       QLineEdit* nombreSuc, bool codigoCambiado) {
  if (!Pantalla.I_o_M()) return;
  if (dep->text().isEmpty()) {
    for (QLineEdit* caja : {suc, nombreDep, nombreSuc}) caja->clear();
    return;
  }
  bool encontrado = false;
  if (codigoCambiado) {
    ConVal::ValideDepositante(*dep, *suc, *nombreDep, *nombreSuc, false, 1, encontrado);
    ModUtil::EjecuteSql(QStringLiteral("select min(nem_suc) from marbo..CEDEPOSI where nem_dep=") +
                        ModUtil::EncierreEnComillas(dep->text()));
    if (!Funciones_Varias::HayFila()) return;
    const QString menor = Funciones_Varias::DevuelvaColumna(1);
    ModUtil::CanceleResultados();
    suc->setText(menor);
  }
  ConVal::ValideDepositante(*dep, *suc, *nombreDep, *nombreSuc, true, 0, encontrado);
}

void CIMATRADIR::SalgaOrigen() {
  const int i = coOrigen->currentIndex();
  if (i != 0 && i != 1) return;
  plataforma::MsgBox(i == 0 ? QStringLiteral("No se permite realizar traspasos directos de custodia internacional, "
                                             "este proceso se debe realizar por instrucciones")
                            : QStringLiteral("No se permite realizar traspasos directos de títulos regionales"),
                     plataforma::vbCritical);
  coOrigen->setCurrentIndex(-1);
}

// A search condition typed in the number box ("<5") is no number: nothing is read for it.
void CIMATRADIR::LeaMotivoDelNumero() {
  const QString numero = txTraspaso->text().trimmed();
  bool entero = false;
  numero.toLongLong(&entero);
  if (!entero) return;
  ModUtil::EjecuteSql(QStringLiteral("Select IdMotivo from custodia..INT_TRASPASO_DIRECTO where traspaso = ") +
                      ModUtil::FormateeNumeroSql(numero));
  if (Funciones_Varias::HayFila()) txMotivo->setText(Funciones_Varias::DevuelvaColumna(1));
  ModUtil::CanceleResultados();
}

void CIMATRADIR::MuestreMotivo() {
  if (coOrigen->currentIndex() < 0) return;
  bool numero = false;
  const int motivo = txMotivo->text().trimmed().toInt(&numero);
  ModUtil::ValorCombo(coMotivo, numero ? QStringLiteral("%1").arg(motivo, 2, 10, QLatin1Char('0')) : txMotivo->text());
}
