/*
 * Builds the frame that the report windows share: controls, toolbar, engine settings and text
 * helpers. The constructor picks the form's row of settings by name, and the toolbar, the engine's
 * measures and the issuer lock all read from it. A derived form adds its boxes, then calls
 * PrepareMotor and at last Termine, which ends the silent loading phase. From then on a toolbar
 * key passes through Pulse to the engine. The column helpers read the current row of the shared
 * connection, so they must run before the next row is fetched.
 */
#include "registry/reports/FormaRegistro.h"

#include <QComboBox>
#include <algorithm>
#include <iterator>
#include <string_view>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/CERUTINA.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "foundation/claTiposDePersona.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Mensajes.h"
#include "registry/reports/ListasEmisiones.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Listas.h"
#include "platform/ui/TamanoVentana.h"
#include "foundation/Funciones_Varias.h"

namespace forma_registro_cpp {

// Swallows the Delete key of an issuer box.
class SinSuprimir : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* evento) override {
    // The type is tested first because the cast holds only for key events. Answering true ends the
    // event here, so the box never sees the key.
    return evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete;
  }
};

// The thirteen registry report forms.
constexpr AjustesInforme kAjustes[] = {
    {"CIINLIAR", "Informe de libro de accionistas", 131, 90, 3, 1, "OPEMI", true, "Tablero"},
    {"CIINLIAC", "Libro de Accionistas Detallado", 131, 90, 3, 1, "OPEMI", true, "Tablero"},
    {"CIINLIIN", "Informe de libro de inversionistas", 131, 90, 3, 1, "OPESA", true, "Tablero"},
    {"CIINLIIR", "Informe de libro de inversionistas Detallado ", 131, 90, 3, 1, "OPESA", true, "Tablero"},
    {"CIINMOAC", "Informe Movimientos de Acciones por Accionistas", 137, 85, 3, 1, "OPEMI", true, "Mensajes"},
    {"CIINMOEM", "Informe de movimientos libro de accionistas por emisor", 131, 85, 3, 1, "OPEMI", true, "Mensajes"},
    {"CIINMOIN", "Informe de movimientos libro de inversionistas", 122, 85, 7, 1, "OPESA", true, "Mensajes"},
    {"CIINMOSA", "Informe de movimientos libro de inversionistas por SAFI", 131, 85, 3, 1, "OPESA", true, "Mensajes"},
    {"CIINASAC", "Accionistas asistentes a asamblea ", 101, 90, 15, 0, "OPEMI", false, "Tablero"},
    {"CIINPADE", "Detalle de pago de dividendos en efectivo", 202, 75, 5, 2, "OPEMI", true, "Tablero"},
    {"CIINPADA", "Detalle de pago de dividendos en acciones", 129, 85, 4, 1, "OPEMI", true, "Tablero"},
    {"CIINSPLI", "Detalle de SPLIT", 159, 85, 1, 1, "OPEMI", true, "Tablero"},
    {"CIINPADP", "Detalle de pago de dividendos en participaciones (Fondos cerrados)", 129, 85, 2, 1, "OPEMI", true,
     "Tablero"},
};

}  // namespace forma_registro_cpp

// The answer refers to a row of the constant table, so a form can keep the reference for its whole
// life. A name that is not in the table gets the first row, CIINLIAR's settings.
const AjustesInforme& AjustesDe(const QString& forma) {
  for (const AjustesInforme& a : forma_registro_cpp::kAjustes)
    if (forma == QLatin1String(a.forma)) return a;
  return forma_registro_cpp::kAjustes[0];
}

FormaRegistro::FormaRegistro(const char* forma, QWidget* padre)
    : QWidget(padre, Qt::Window), ajustes_(AjustesDe(QString::fromLatin1(forma))) {
  setObjectName(QString::fromLatin1(forma));
  setWindowTitle(QString::fromUtf8(ajustes_.titulo));
  columna_ = new QVBoxLayout(this);
  Tbar2 = new plataforma::BarraHerramientas(this);
  Tbar2->setObjectName(QStringLiteral("Tbar2"));
  Tbar2->AgregueBoton(QStringLiteral("Imprimir"), QStringLiteral("Imprimir"));
  Tbar2->AgregueBoton(QStringLiteral("Visualizar"), QStringLiteral("Visualizar"));
  Tbar2->AgregueBoton(QStringLiteral("Ascii"),
                      ajustes_.copia ? QStringLiteral("Generar archivo texto") : QStringLiteral("Ascii"));
  if (ajustes_.copia) Tbar2->AgregueBoton(QStringLiteral("copia"), QStringLiteral("Imprimir a un archivo"));
  Tbar2->AgregueBoton(QStringLiteral("Salir"), QStringLiteral("Salir"));
  columna_->addWidget(Tbar2);
  parametros_ = new QFormLayout;
  columna_->addLayout(parametros_);
  // Created now so that a derived constructor can already use it, but placed in the layout only by
  // PrepareMotor, below the form's own boxes.
  Tablero = new plataforma::BarraEstado(2, this);
  Tablero->setObjectName(QString::fromLatin1(ajustes_.barraEstado));
  connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& clave) { Pulse(clave); });
}

FormaRegistro::~FormaRegistro() = default;

void FormaRegistro::Pulse(const QString& clave) {
  // The comparison ignores case because the button's key is "Salir". When it matches, AntesDeTecla
  // is not called at all, so no check can show a message on the way out.
  if (clave.compare(QLatin1String("salir"), Qt::CaseInsensitive) == 0 || AntesDeTecla()) motor.OpcionMenu(clave);
}

QLineEdit* FormaRegistro::CreeCaja(const char* nombre, bool codigo, bool sinSuprimir) {
  auto* caja = new QLineEdit(this);
  caja->setObjectName(QString::fromLatin1(nombre));
  plataforma::InstaleEntrada(caja, [caja] { Funciones_Varias::SeleccioneTexto(caja); });
  // The filter is a child of the box and is deleted with it.
  if (sinSuprimir) caja->installEventFilter(new forma_registro_cpp::SinSuprimir(caja));
  // The code filter may change the key, so it runs before AvanceConEnter looks at it.
  plataforma::InstaleFiltroTeclas(caja, [caja, codigo](int& tecla) {
    if (codigo) ModUtil::FiltreTeclaCodigo(tecla);
    Funciones_Varias::AvanceConEnter(caja, tecla);
  });
  return caja;
}

QComboBox* FormaRegistro::CreeLista(const char* nombre, bool editable, bool soloEnter) {
  QComboBox* lista = plataforma::CreeCombo(editable ? plataforma::vbComboDropdown : plataforma::vbComboDropdownList, this);
  lista->setObjectName(QString::fromLatin1(nombre));
  lista->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  lista->setMinimumContentsLength(40);
  if (soloEnter) lista->installEventFilter(new forma_registro_cpp::SinSuprimir(lista));
  plataforma::InstaleFiltroTeclas(lista, [lista, soloEnter](int& tecla) {
    // Setting the key to 0 discards it; 13 is Enter, which has to survive to reach AvanceConEnter.
    // Delete is caught separately by the event filter installed above.
    if (soloEnter && tecla != 13) tecla = 0;
    Funciones_Varias::AvanceConEnter(lista, tecla);
  });
  return lista;
}

QGroupBox* FormaRegistro::CreePaginas() {
  auto* marco = new QGroupBox(QStringLiteral("Informe"), this);
  auto* filas = new QFormLayout(marco);
  txPagDesde = CreeCaja("txPagDesde");
  txPagHasta = CreeCaja("txPagHasta");
  filas->addRow(QStringLiteral("Página desde:"), txPagDesde);
  filas->addRow(QStringLiteral("Página hasta:"), txPagHasta);
  return marco;
}

plataforma::CajaMascara* FormaRegistro::CreeFecha(const char* nombre) {
  auto* caja = new plataforma::CajaMascara(this);
  caja->setObjectName(QString::fromLatin1(nombre));
  caja->FijeMascara(QStringLiteral("##/##/####"));
  plataforma::InstaleEntrada(caja, [caja] { Funciones_Varias::SeleccioneTexto(caja); });
  plataforma::InstaleFiltroTeclas(caja, [caja](int& tecla) { Funciones_Varias::AvanceConEnter(caja, tecla); });
  plataforma::InstaleSalida(caja, [caja] {
    QString texto = caja->Texto();
    if (Funciones_Varias::NormaliceFecha(texto, false)) return;
    plataforma::MsgBox(QStringLiteral("Fecha digitada no es correcta "));
    caja->FijeTexto(QString());
  });
  return caja;
}

void FormaRegistro::CargueTipos() {
  // The answer is dropped: the call is there to have the types read now, because the legend and
  // the identifications need them while report rows are still being fetched.
  tipos_ = std::make_unique<claTiposDePersona>();
  (void)tipos_->CantidadCodigos();
}

// Call it after the form has added its boxes, since the status bar goes to the end of the column
// at this moment. The engine's fields are all set before InicioClase.
void FormaRegistro::PrepareMotor() {
  columna_->addWidget(Tablero);
  motor.BarraMenu = Tbar2;
  motor.BarraEstado = Tablero;
  motor.forma = this;
  motor.CantidadColumnas = ajustes_.columnas;
  motor.LineasPorPagina = ajustes_.lineas;
  motor.Sangria = ajustes_.sangria;
  motor.InformeTradicional = false;
  if (ajustes_.orientacion) motor.FijeOrientación(ajustes_.orientacion);
  motor.InicioClase();
}

bool FormaRegistro::BloqueeEmisor(QLineEdit* caja, QWidget* etiqueta, const std::function<void()>& salida) {
  const QString perfil = Funciones_Varias::ConsultePerfil(ModUtil::DevuelvaParametro("U"), QStringLiteral("VORTA"));
  // Set before `salida` runs, because that check reaches LeaEmisiones, which reads bloqueado_ to
  // decide whether the issuer's code may be cleared.
  bloqueado_ = perfil == QLatin1String(ajustes_.perfil) || ModUtil::DevuelvaParametro("I") == QLatin1String("EMISO");
  if (!bloqueado_) return false;
  caja->setText(ModUtil::DevuelvaParametro("t"));
  salida();
  caja->setEnabled(false);
  etiqueta->setEnabled(false);
  return true;
}

bool FormaRegistro::LeaEmisiones(ListasEmisiones& listas, QLineEdit* codigo, QLineEdit* nombre, bool fondos,
                                 bool reconstruya) {
  // The lists are enabled only on this path; a caller can take true to mean that they hold the
  // emissions of the code in the box.
  if (listas.Consulte(codigo->text().trimmed(), reconstruya)) {
    listas.Habilite(true);
    return true;
  }
  if (!cargando_)
    plataforma::MsgBox(fondos ? QStringLiteral("Sociedad de fondos no tiene fondos de inversión registrados")
                              : QStringLiteral("Emisor no tiene emisiones de acciones estandarizadas registradas"));
  listas.Vacie();
  listas.Habilite(false);
  // A locked user keeps the code even without emissions, so the report stays restricted to that
  // company.
  if (!bloqueado_) {
    codigo->clear();
    nombre->clear();
  }
  return false;
}

void FormaRegistro::FijePaginas() {
  // An empty box or a text that is no number gives 0, as toInt does on failure.
  motor.PaginaDesde = static_cast<std::int16_t>(txPagDesde->text().trimmed().toInt());
  motor.PaginaHasta = static_cast<std::int16_t>(txPagHasta->text().trimmed().toInt());
}

// The last call of a derived constructor: after it, LeaEmisiones tells the user about an issuer
// without emissions.
void FormaRegistro::Termine() {
  cargando_ = false;
  plataforma::AjusteAlContenido(this);
}

QString FormaRegistro::Leyenda(const QString& prefijo, const QString& usados, const claTiposDePersona& tipos) {
  QString texto = prefijo;
  // Each code is stored with a point before it, so ".1.2" splits into an empty piece, which is
  // skipped, "1" and "2". The text then ends in "; ", the two characters cut below. Without codes
  // the cut falls on the prefix, so one ending in ": " ends in "." instead.
  for (const QString& codigo : usados.split(QLatin1Char('.'), Qt::SkipEmptyParts))
    texto += QLatin1Char('[') + codigo + QStringLiteral("] ") + tipos.descripcion(codigo) + QStringLiteral("; ");
  return texto.left(texto.size() - 2) + QLatin1Char('.');
}

QString FormaRegistro::Cifra(const ModUtil::NumeroDecimal& valor, const char* mascara, int ancho) {
  return Der(ModUtil::FormateeConMascara(valor, QString::fromLatin1(mascara)), ancho);
}

QString FormaRegistro::Der(const QString& texto, int ancho) {
  return CERUTINA::AjusteDerecha(texto, static_cast<std::int16_t>(ancho));
}

QString FormaRegistro::Izq(const QString& texto, int ancho) {
  return CERUTINA::AjusteIzquierda(texto, static_cast<std::int16_t>(ancho));
}

ModUtil::NumeroDecimal FormaRegistro::Numero(const QString& texto) {
  return ModUtil::LeaNumero(texto).value_or(ModUtil::NumeroDecimal());
}

ModUtil::NumeroDecimal FormaRegistro::Columna(int n) {
  // The server's plain ASCII digits are read where they are; anything else as text.
  const std::string_view valor = ModUtil::ConexionCompartida().VistaColumna(n);
  char16_t cifras[64];
  // Copying bytes one by one into 16-bit characters is right only for ASCII, and the array holds
  // 64 of them. A longer value or one with a byte of 0x80 or more goes through the text reading
  // instead.
  if (valor.size() > std::size(cifras) ||
      std::any_of(valor.begin(), valor.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    return Numero(Texto(n));
  std::copy(valor.begin(), valor.end(), cifras);
  return ModUtil::LeaNumero(QStringView(cifras, static_cast<qsizetype>(valor.size()))).value_or(ModUtil::NumeroDecimal());
}

// `valor` must be the text of column n of the current row: when it cannot be read directly, the
// column is read again by its number.
ModUtil::DecimalCompacto FormaRegistro::ColumnaCompacta(int n, std::string_view valor) {
  if (auto leido = ModUtil::DecimalCompacto::Lea(valor)) return *std::move(leido);
  return ModUtil::DecimalCompacto(Columna(n));
}

QString FormaRegistro::Texto(int n) { return Funciones_Varias::DevuelvaColumna(n); }

void FormaRegistro::Texto(std::string_view valor, QString& destino) {
  // ASCII, nearly always: its bytes are the characters.
  destino.resize(static_cast<qsizetype>(valor.size()));
  auto* caracteres = reinterpret_cast<char16_t*>(destino.data());
  // Gathers the bits of all the bytes, so one test after the loop tells whether any was outside
  // ASCII. For the bytes C3 B1 it ends as F3, and the text is decoded again as UTF-8, replacing
  // what the loop wrote.
  unsigned char altos = 0;
  for (std::size_t i = 0; i < valor.size(); ++i) {
    const auto c = static_cast<unsigned char>(valor[i]);
    altos |= c;
    caracteres[i] = c;
  }
  if (altos >= 0x80) destino = QString::fromUtf8(valor.data(), static_cast<qsizetype>(valor.size()));
}
