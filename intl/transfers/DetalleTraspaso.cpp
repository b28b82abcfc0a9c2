#include "intl/transfers/DetalleTraspaso.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <string_view>
#include <tuple>
#include <vector>

#include "foundation/ConVal.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Teclas.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

namespace detalle_traspaso_cpp {

constexpr int kCajasPorFila = 3;

using Boton = BotonPantalla;

const Boton kBotones[] = {
    {"agregar", "Agregar un registro"},
    {"varios", "Agregar/modificar títulos por número de operación"},
    {"grabar", "Almacenar la información"},
    {"buscar", "Iniciar búsqueda"},
    {"modificar", "Modificar el traspaso"},
    {"vernover", "VER los datos al moverse en la cuadrícula"},
    {"borrar", "Anular el traspaso directo"},
    {"imprimir", "Informe de traspaso"},
    {"salir", "Finalizar"},
};

// The sender's keys; `varios` only on the titles screen.
std::vector<Boton> BotonesDelQueTraspasa(bool varios) {
  std::vector<Boton> botones;
  for (const Boton& b : kBotones)
    if (varios || std::string_view(b.clave) != "varios") botones.push_back(b);
  return botones;
}

}  // namespace detalle_traspaso_cpp

void RelleneNumero(QLineEdit* caja) { Funciones_Varias::RelleneCampo(caja, 12, QStringLiteral("0"), false, true); }

DetalleTraspaso::DetalleTraspaso(std::int32_t traspaso, const char* nombre, const char* titulo,
                                 const char* cuadricula, bool varios, std::initializer_list<ColumnaDetalle> columnas,
                                 QWidget* padre)
    : DetalleTraspaso(EncabezadoTraspaso::Lea(traspaso), nombre, titulo, cuadricula, detalle_traspaso_cpp::BotonesDelQueTraspasa(varios),
                      std::vector<ColumnaDetalle>(columnas), padre) {
  delQueRecibe_ = false;
}

DetalleTraspaso::DetalleTraspaso(const EncabezadoTraspaso& encabezado, const char* nombre, const char* titulo,
                                 const char* cuadricula, const std::vector<BotonPantalla>& botones,
                                 const std::vector<ColumnaDetalle>& columnas, QWidget* padre)
    : QDialog(padre), encabezado_(encabezado), delQueRecibe_(true) {
  pTraspaso = encabezado_.traspaso;
  setObjectName(QString::fromLatin1(nombre));
  setWindowTitle(QString::fromUtf8(titulo));
  BarraMenu = CreeBarra(this, "BarraMenu", botones, &imagenes_);
  Cuadricula = new plataforma::Cuadricula(this);
  Cuadricula->setObjectName(QString::fromLatin1(cuadricula));
  Cuadricula->FijeColumnas(static_cast<int>(columnas.size()));
  int i = 0;
  for (const ColumnaDetalle& c : columnas) {
    Cuadricula->FijeTituloColumna(i, QString::fromUtf8(c.titulo));
    Cuadricula->FijeAnchoColumna(i, c.ancho / 15);
    Cuadricula->FijeColumnaOculta(i, c.ancho == 0);
    if (c.formato) Cuadricula->FijeFormatoColumna(i, ModUtil::Formato(QString::fromLatin1(c.formato)));
    ++i;
  }
  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(BarraMenu);
  auto* traspaso = new QGroupBox(QStringLiteral("Datos del traspaso"), this);
  columna->addWidget(traspaso);
  datos_ = new QGroupBox(this);
  columna->addWidget(datos_);
  columna->addWidget(Cuadricula, 1);

  rejilla_ = new QGridLayout(traspaso);
  txTraspaso = Caja("txTraspaso", "Número de traspaso");
  txFecha_inclusion = Caja("txFecha_inclusion", "Fecha del traspaso");
  coEstado = new QComboBox(traspaso);
  coEstado->setObjectName(QStringLiteral("coEstado"));
  LleneEstados(*coEstado);
  auto* estado = new QLabel(QStringLiteral("Estado del traspaso"), traspaso);
  estado->setBuddy(coEstado);
  rejilla_->addWidget(estado, 0, 4), rejilla_->addWidget(coEstado, 0, 5);
  // Each side's depositant and branch, named by their frame.
  const auto lado = [this, traspaso](const char* titulo, const char* dep, const char* suc, int columna) {
    auto* marco = new QGroupBox(QString::fromUtf8(titulo), traspaso);
    auto* fila = new QHBoxLayout(marco);
    std::pair<QLineEdit*, QLineEdit*> cajas{new QLineEdit(marco), new QLineEdit(marco)};
    for (auto [caja, nombre] : {std::pair{cajas.first, dep}, std::pair{cajas.second, suc}}) {
      Prepare(caja, nombre);
      fila->addWidget(caja);
    }
    rejilla_->addWidget(marco, 1, columna, 1, 3);
    return cajas;
  };
  std::tie(txDep_ent, txSuc_ent) = lado("Traspasa", "txDep_ent", "txSuc_ent", 0);
  std::tie(txDep_rec, txSuc_rec) = lado("Recibe", "txDep_rec", "txSuc_rec", 3);
  txEstado = Caja("txEstado", "", false);
  // The screen's own boxes go into their frame.
  rejilla_ = new QGridLayout(datos_);
  cajas_ = 0;
  for (QLineEdit* codigo : {txDep_ent, txSuc_ent, txDep_rec, txSuc_rec})
    plataforma::InstaleFiltroTeclas(codigo, [](int& tecla) { ModUtil::FiltreTeclaCodigo(tecla); });
}

QLineEdit* DetalleTraspaso::CajaMonto(const char* nombre, const char* etiqueta, const char* formato) {
  auto* caja = new plataforma::CajaMascara(rejilla_->parentWidget());
  caja->FijeFormato(ModUtil::Formato(QString::fromLatin1(formato)));
  Ubique(caja, nombre, etiqueta);
  return caja;
}

QLineEdit* DetalleTraspaso::Caja(const char* nombre, const char* etiqueta, bool visible) {
  auto* caja = new QLineEdit(rejilla_->parentWidget());
  if (!visible) {
    caja->setObjectName(QString::fromLatin1(nombre));
    caja->hide();
    return caja;
  }
  Ubique(caja, nombre, etiqueta);
  return caja;
}

void DetalleTraspaso::Ubique(QLineEdit* caja, const char* nombre, const char* etiqueta) {
  const int fila = cajas_ / detalle_traspaso_cpp::kCajasPorFila, columna = cajas_ % detalle_traspaso_cpp::kCajasPorFila * 2;
  ++cajas_;
  if (*etiqueta) {
    auto* rotulo = new QLabel(QString::fromUtf8(etiqueta), caja->parentWidget());
    rotulo->setBuddy(caja);
    rejilla_->addWidget(rotulo, fila, columna);
  }
  rejilla_->addWidget(caja, fila, columna + 1);
  Prepare(caja, nombre);
}

void DetalleTraspaso::Prepare(QLineEdit* caja, const char* nombre) {
  caja->setObjectName(QString::fromLatin1(nombre));
  if (caja != txFecha_inclusion && std::string_view(nombre) != "txDep_ent")
    plataforma::InstaleEntrada(caja, [caja] { Funciones_Varias::SeleccioneTexto(caja); });
  if (std::string_view(nombre) != "txFecha_inclusion")
    plataforma::InstaleFiltroTeclas(caja, [caja](int& tecla) { Funciones_Varias::AvanceConEnter(caja, tecla); });
}

EtiquetaClic* DetalleTraspaso::Etiqueta(const char* nombre, QLineEdit* caja) {
  int fila = 0, columna = 0, filas = 0, columnas = 0;
  rejilla_->getItemPosition(rejilla_->indexOf(caja), &fila, &columna, &filas, &columnas);
  QWidget* rotulo = rejilla_->itemAtPosition(fila, columna - 1)->widget();
  auto* etiqueta = new EtiquetaClic(static_cast<QLabel*>(rotulo)->text(), rejilla_->parentWidget());
  etiqueta->setObjectName(QString::fromUtf8(nombre));
  etiqueta->setBuddy(caja);
  delete rejilla_->replaceWidget(rotulo, etiqueta);
  delete rotulo;
  return etiqueta;
}

std::vector<FilaCampo> DetalleTraspaso::CamposTraspaso() const {
  using enum claCampo::Bandera;
  const unsigned b = encabezado_.ligado ? 0u : unsigned(kConsultable);
  const unsigned bIncluible = encabezado_.ligado ? 0u : unsigned(kIncluible | kConsultable);
  return {
      {txTraspaso, "t", "traspaso", "N", kLlave | bIncluible, 1, "Número del traspaso"},
      {txFecha_inclusion, "t", "fecha_inclusion", "F", kSinTabla | b, 0, "Fecha del traspaso"},
      {txDep_ent, "t", "dep_ent", "C", kSinTabla | b, 0, "Código de depositante que entrega"},
      {txSuc_ent, "t", "suc_ent", "C", kSinTabla | b, 0, "Código de sucursal que entrega"},
      {txDep_rec, "t", "dep_rec", "C", kSinTabla | b, 0, "Código de depositante que recibe"},
      {txSuc_rec, "t", "suc_rec", "C", kSinTabla | b, 0, "Código de sucursal que recibe"},
      {coEstado, {}, {}, "C", b, 0, "Estado de la operación"},
      {txEstado, "t", "estado", "C", kSinTabla, 0, "Estado de la operación"},
  };
}

void DetalleTraspaso::Inicie(const std::vector<FilaCampo>& campos) {
  Pantalla.forma = this;
  Pantalla.proceso = QStringLiteral("CIMATRDI");
  Pantalla.BaseDatos = QStringLiteral("custodia");
  Pantalla.Cuadricula = Cuadricula;
  Pantalla.BarraMenu = BarraMenu;
  Pantalla.JuegoImagenes = &imagenes_;
  for (const FilaCampo& fila : campos) Pantalla.AgregueCampo().Defina(fila, Pantalla.tabla);
  Pantalla.InicioClase();
  connect(BarraMenu, &plataforma::BarraHerramientas::BotonPulsado, this, &DetalleTraspaso::ProceseBoton);
  connect(Cuadricula, &plataforma::Cuadricula::CambioDeFila, this, [this](int, int nueva) {
    if (nueva >= 0) Cuadricula->FijeFilaActual(nueva);
    Pantalla.CambioDeFila();
  });
  plataforma::InstaleSalida(txOperacion, [this] {
    if (Pantalla.I_o_M()) RelleneNumero(txOperacion);
  });
  if (txCliente) {
    connect(txCliente, &QLineEdit::textChanged, this, [this] { PaseCliente(); });
    plataforma::InstaleSalida(txCliente, [this] { SalgaCliente(); });
    etCliente = Etiqueta("etCliente", txCliente);
    etCliente->alClic = [this] {
      if (!delQueRecibe_ || Pantalla.I_o_M()) ConVal::EscojaCuentaCliente(*DepositanteCliente(), *SucursalCliente(), *txCliente);
    };
  }
  if (!encabezado_.ligado) return;
  ModoPantalla modo = QStringLiteral("X");
  manDefinaValoresFijos(modo);
  BusqueSinAviso();
}

void DetalleTraspaso::BusqueSinAviso() {
  bool avise = false;
  Pantalla.EjecuteBusqueda(avise);
}

void DetalleTraspaso::ProceseBoton(const QString& boton) {
  const QString clave = boton.trimmed().toLower();
  if (BotonPropio(clave)) return;
  if (clave == QLatin1String("buscar") && coEstado->currentIndex() >= 0) txEstado->setText(LetraEstado(*coEstado));
  Pantalla.Menu(clave);
}

void DetalleTraspaso::manDefinaValoresFijos(ModoPantalla&) {
  if (!encabezado_.ligado) return;
  txTraspaso->setText(QString::number(encabezado_.traspaso));
  txDep_ent->setText(encabezado_.depEnt);
  txSuc_ent->setText(encabezado_.sucEnt);
  txDep_rec->setText(encabezado_.depRec);
  txSuc_rec->setText(encabezado_.sucRec);
  txFecha_inclusion->setText(encabezado_.fecha);
  txEstado->setText(encabezado_.estado);
  coEstado->setCurrentIndex(IndiceEstado(encabezado_.estado));
}

void DetalleTraspaso::manCalcularAntesDeGrabar(const ModoPantalla&) { txEstado->setText(LetraEstado(*coEstado)); }

void DetalleTraspaso::manCalculeOtrosValores() { coEstado->setCurrentIndex(IndiceEstado(txEstado->text())); }

void DetalleTraspaso::manLleneCamposVisibles() {
  coEstado->setCurrentIndex(IndiceEstado(txEstado->text()));
  txCliente->setText(txCod_cta->text() + txCod_sub->text());
  SalgaCliente();
  LleneOtrosCampos();
}

// The typed code, padded to six, gives the account and the sub-account; the box keeps the text.
void DetalleTraspaso::PaseCliente() {
  if (!Pantalla.I_o_M()) return;
  const QString codigo = txCliente->text().trimmed().left(6).rightJustified(6, QLatin1Char('0'));
  txCod_cta->setText(codigo.left(3));
  txCod_sub->setText(codigo.right(3));
}

void DetalleTraspaso::SalgaCliente() {
  if (!Pantalla.I_o_M()) return;
  if (DepositanteCliente()->text().isEmpty() || SucursalCliente()->text().isEmpty() || txCliente->text().isEmpty()) {
    txNombreCliente->clear();
    return;
  }
  bool encontrado = false;
  ConVal::ValideCuentaCliente(*DepositanteCliente(), *SucursalCliente(), *txCliente, *txNombreCliente, true,
                              encontrado);
}

bool UnSoloClienteEnAcciones(const QString& traspaso, const char* tabla, const char* columnas,
                             const QString& cliente) {
  const QString numero = ModUtil::FormateeNumeroSql(traspaso);
  ModUtil::EjecuteSql(QStringLiteral("select origen from custodia..INT_TRASPASO_DIRECTO where traspaso=") + numero);
  const QString origen = Funciones_Varias::HayFila() ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
  ModUtil::CanceleResultados();
  if (origen != QLatin1String("AES")) return true;
  ModUtil::EjecuteSql(QStringLiteral("select operacion from custodia..") + QLatin1String(tabla) +
                      QStringLiteral(" where traspaso=") + numero + QStringLiteral(" and ") + QLatin1String(columnas) +
                      QStringLiteral("!=") + ModUtil::EncierreEnComillas(cliente));
  const bool otro = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  if (otro)
    plataforma::MsgBox(QStringLiteral("Para acciones solo es permitido realizar traslados de un cliente a la vez"),
                       plataforma::vbCritical);
  return !otro;
}
