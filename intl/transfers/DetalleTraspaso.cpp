#include "intl/transfers/DetalleTraspaso.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <string_view>
#include <vector>

#include "foundation/ConVal.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Teclas.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"

namespace {

constexpr int kCajasPorFila = 3;

const BotonPantalla kBotones[] = {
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

}  // namespace

void RelleneNumero(QLineEdit* caja) { Funciones_Varias::RelleneCampo(caja, 12, QStringLiteral("0"), false, true); }

DetalleTraspaso::DetalleTraspaso(std::int32_t traspaso, const char* nombre, const char* titulo,
                                 const char* cuadricula, bool varios, std::initializer_list<ColumnaDetalle> columnas,
                                 QWidget* padre)
    : QDialog(padre), encabezado_(EncabezadoTraspaso::Lea(traspaso)) {
  pTraspaso = encabezado_.traspaso;
  setObjectName(QString::fromLatin1(nombre));
  setWindowTitle(QString::fromUtf8(titulo));
  std::vector<BotonPantalla> botones;
  for (const BotonPantalla& b : kBotones)
    if (varios || std::string_view(b.clave) != "varios") botones.push_back(b);
  BarraMenu = CreeBarra(this, "BarraMenu", botones, &imagenes_);
  auto* marco = new QWidget(this);
  rejilla_ = new QGridLayout(marco);
  rejilla_->setContentsMargins(0, 0, 0, 0);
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
  columna->addWidget(marco);
  columna->addWidget(Cuadricula, 1);

  txTraspaso = Caja("txTraspaso", "Número de traspaso");
  txFecha_inclusion = Caja("txFecha_inclusion", "Fecha del traspaso");
  txDep_ent = Caja("txDep_ent", "Traspasa");
  txSuc_ent = Caja("txSuc_ent", "");
  txDep_rec = Caja("txDep_rec", "Recibe");
  txSuc_rec = Caja("txSuc_rec", "");
  coEstado = new QComboBox(marco);
  coEstado->setObjectName(QStringLiteral("coEstado"));
  LleneEstados(*coEstado);
  rejilla_->addWidget(new QLabel(QStringLiteral("Estado del traspaso"), marco), 99, 0);
  rejilla_->addWidget(coEstado, 99, 1);
  txEstado = Caja("txEstado", "", false);
  for (QLineEdit* codigo : {txDep_ent, txSuc_ent, txDep_rec, txSuc_rec})
    plataforma::InstaleFiltroTeclas(codigo, [](int& tecla) { ModUtil::FiltreTeclaCodigo(tecla); });
}

QLineEdit* DetalleTraspaso::Caja(const char* nombre, const char* etiqueta, bool visible) {
  auto* caja = new QLineEdit(rejilla_->parentWidget());
  caja->setObjectName(QString::fromLatin1(nombre));
  if (!visible) {
    caja->hide();
    return caja;
  }
  const int fila = cajas_ / kCajasPorFila, columna = cajas_ % kCajasPorFila * 2;
  ++cajas_;
  if (*etiqueta) rejilla_->addWidget(new QLabel(QString::fromUtf8(etiqueta), caja->parentWidget()), fila, columna);
  rejilla_->addWidget(caja, fila, columna + 1);
  if (caja != txFecha_inclusion && std::string_view(nombre) != "txDep_ent")
    plataforma::InstaleEntrada(caja, [caja] { Funciones_Varias::SeleccioneTexto(caja); });
  if (std::string_view(nombre) != "txFecha_inclusion")
    plataforma::InstaleFiltroTeclas(caja, [caja](int& tecla) { Funciones_Varias::AvanceConEnter(caja, tecla); });
  return caja;
}

EtiquetaClic* DetalleTraspaso::Etiqueta(const char* nombre, const char* texto) {
  auto* etiqueta = new EtiquetaClic(QString::fromUtf8(texto), rejilla_->parentWidget());
  etiqueta->setObjectName(QString::fromUtf8(nombre));
  rejilla_->addWidget(etiqueta, 98, cajas_++ % kCajasPorFila * 2);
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
  connect(txCliente, &QLineEdit::textChanged, this, [this] { PaseCliente(); });
  plataforma::InstaleSalida(txCliente, [this] { SalgaCliente(); });
  plataforma::InstaleSalida(txOperacion, [this] {
    if (Pantalla.I_o_M()) RelleneNumero(txOperacion);
  });
  etCliente = Etiqueta("etCliente", "Código de cliente");
  etCliente->alClic = [this] { ConVal::EscojaCuentaCliente(*txDep_ent, *txSuc_ent, *txCliente); };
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
  if (txDep_ent->text().isEmpty() || txSuc_ent->text().isEmpty() || txCliente->text().isEmpty()) {
    txNombreCliente->clear();
    return;
  }
  bool encontrado = false;
  ConVal::ValideCuentaCliente(*txDep_ent, *txSuc_ent, *txCliente, *txNombreCliente, true, encontrado);
}
