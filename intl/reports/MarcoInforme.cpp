/*
 * Builds the window that report screens derive from and runs their statements towards a printer, a
 * viewer or a file. Widgets stack in the order the screen calls the builders, which hand back the
 * pointers it needs. CorraConsulta queries before it opens a destination and CorraDestinoPrimero
 * prepares the destination first; both call the screen back to print. The line and page counters
 * live here and InicieCorrida lends them to the run, so SaltePagina sees what was counted. The
 * field rules at the end check a code and fill or clear its name.
 */
#include "intl/reports/MarcoInforme.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CETBAR.h"
#include "foundation/ConVal.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "picklists/FiltroDepositante.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Controles.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

// The single vertical layout made here takes each later piece at its bottom, so the order of the
// builder calls is the order on screen.
MarcoInforme::MarcoInforme(const char* nombre, const QString& titulo, QWidget* padre)
    : QWidget(padre, Qt::Window), nombre_(QString::fromLatin1(nombre)) {
  setObjectName(nombre_);
  setWindowTitle(titulo);
  columna_ = new QVBoxLayout(this);
}

// The key given for each button is the one DesactiveTeclas and OculteTeclas look up later, so the
// bar must exist before either is called.
void MarcoInforme::CreeBarra(std::initializer_list<std::pair<const char*, const char*>> teclas, bool plana) {
  Tbar2 = new plataforma::BarraHerramientas(this);
  Tbar2->setObjectName(QStringLiteral("Tbar2"));
  for (const auto& [clave, ayuda] : teclas) Tbar2->AgregueBoton(QString::fromLatin1(clave), QString::fromUtf8(ayuda));
  columna_->addWidget(Tbar2);
  if (plana) CETBAR::AplaneBarra(Tbar2);
}

// The statement runs first, so an answer without rows ends with a message before a run or a
// destination exists. The result tells how the run ended; false also covers the lack of data.
bool MarcoInforme::CorraConsulta(const QString& sentencia, const DestinoInforme& destino,
                                 AvisoError (*palabras)(const ErrorInforme&),
                                 const std::function<void(CorridaClasica&)>& produzca) {
  ModUtil::EjecuteSql(sentencia);
  AviseTablero(QString());
  // This test also fetches the first row. The callback therefore starts on a current row and must
  // use it before calling HayFila again.
  if (!Funciones_Varias::HayFila()) {
    plataforma::MsgBox(QStringLiteral("No hay datos para el informe solicitado"), plataforma::vbCritical,
                       QStringLiteral("No se puede imprimir"));
    return false;
  }
  CorridaClasica corrida(destino, palabras);
  const bool bien = corrida.Ejecute([&] { produzca(corrida); });
  AviseTablero(QString());
  // Drops whatever rows the callback left unread, so they do not stay pending for the next
  // statement.
  ModUtil::CanceleResultados();
  return bien;
}

// The preliminary check, the destination, the statement and the printing all run inside Ejecute,
// so an error in one of them reaches the run with the wording for a destination prepared first.
// The statement is built by a callback that receives the run, after the destination is ready.
bool MarcoInforme::CorraDestinoPrimero(const DestinoInforme& destino, const std::function<bool()>& previo,
                                       const std::function<QString(CorridaClasica&)>& sentencia,
                                       const ArchivoCorrida& archivo,
                                       const std::function<void(CorridaClasica&)>& informe, bool* completa) {
  CERUTINA::DevuelvaFechaHoraServidor(gFechaServidor, gHoraServidor, QStringLiteral("3"));
  CorridaClasica corrida(destino, PalabrasError::DestinoPrimero);
  // A plain return from the lambda is not an error to the run. This flag separates a report
  // carried to its end from one stopped by the check, by an empty statement or by an answer
  // without rows.
  bool alFinal = false;
  const bool bien = corrida.Ejecute([&] {
    // The check is optional. When it refuses, the destination has not been prepared yet.
    if (previo && !previo()) return;
    corrida.PrepareDestino();
    const QString texto = sentencia(corrida);
    // An empty statement is how the screen's callback gives up; no message is shown here.
    if (texto.isEmpty()) return;
    ModUtil::EjecuteSql(texto);
    if (!Funciones_Varias::HayFila()) {
      plataforma::MsgBox(QStringLiteral("No hay datos para el informe"), plataforma::vbCritical, gTitulo);
      return;
    }
    if (destino == QLatin1String("ARCHIVO")) {
      CorridaClasica::AviseTransferidos(corrida.EscribaArchivo(
          CorridaClasica::kArchivoDestino, QString::fromLatin1(archivo.nombre), archivo.encabezado, archivo.linea));
    } else {
      informe(corrida);
      corrida.Termine();
    }
    alFinal = true;
  });
  ModUtil::CanceleResultados();
  // Written on a failed run too, so the caller does not read a value left from before.
  if (completa) *completa = alFinal;
  return bien;
}

// Whatever is not IMPRESORA goes to the viewer, so a caller that also writes files must deal with
// ARCHIVO before coming here, as CISALEMI::Produzca does.
void MarcoInforme::PrepareImpresoraOVisor(CorridaClasica& corrida) {
  if (corrida.Destino() == QLatin1String("IMPRESORA")) {
    AviseTablero(QStringLiteral("Imprimiendo el informe..."));
    corrida.PrepareImpresora(CorridaClasica::Letra::Fija);
  } else {
    corrida.PrepareVisor();
  }
}

// Goes under what has been added so far, so a screen that wants it at the foot calls this last.
void MarcoInforme::CreeTablero() {
  Tablero = new plataforma::BarraEstado(1, this);
  Tablero->setObjectName(QStringLiteral("Tablero"));
  columna_->addWidget(Tablero);
}

void MarcoInforme::AviseTablero(const QString& texto) {
  // Lets the runs report their progress on a screen that has no status bar.
  if (!Tablero) return;
  Tablero->FijeTextoPanel(1, texto);
  // Painted at once: the query and the printing that follow hold the event loop, and an ordinary
  // update would wait until they finish.
  Tablero->repaint();
}

void MarcoInforme::DesactiveTeclas(std::initializer_list<const char*> teclas) {
  // A key the bar does not have is skipped, so a shared list may name keys that some screens lack.
  for (const char* clave : teclas)
    if (QAction* boton = Tbar2->Boton(QString::fromLatin1(clave))) boton->setEnabled(false);
}

void MarcoInforme::OculteTeclas(std::initializer_list<const char*> teclas) {
  for (const char* clave : teclas)
    if (QAction* boton = Tbar2->Boton(QString::fromLatin1(clave))) boton->setVisible(false);
}

// The names of the keys come from the screen, while the destinations returned are the fixed words
// the runs compare with. Another key gives a null text, which FijeDestino takes as no destination.
QString MarcoInforme::DestinoDeTecla(const QString& clave, const char* imprimir, const char* visualizar,
                                     const char* ascii) {
  if (clave == QLatin1String(imprimir)) return QStringLiteral("IMPRESORA");
  if (clave == QLatin1String(visualizar)) return QStringLiteral("PANTALLA");
  if (clave == QLatin1String(ascii)) return QStringLiteral("ARCHIVO");
  return QString();
}

// True means that a destination was stored in gDestino and the caller may start its run. The exit
// key closes the window and returns false, as an unknown key does, and both leave gDestino as it
// was.
bool MarcoInforme::FijeDestino(const QString& clave, const char* imprimir, const char* visualizar, const char* ascii,
                               const char* salir) {
  const QString destino = DestinoDeTecla(clave, imprimir, visualizar, ascii);
  if (destino.isEmpty()) {
    if (clave == QLatin1String(salir)) close();
    return false;
  }
  gDestino = destino;
  return true;
}

// Every box made here selects its text on entry and passes its keys to the Enter rule. Rules for
// leaving the box are installed apart, by methods such as InstaleMoneda.
QLineEdit* MarcoInforme::Caja(const char* nombre, bool soloLectura) {
  auto* caja = new QLineEdit(this);
  caja->setObjectName(QString::fromLatin1(nombre));
  caja->setReadOnly(soloLectura);
  plataforma::InstaleEntrada(caja, [caja] { Funciones_Varias::SeleccioneTexto(caja); });
  plataforma::InstaleFiltroTeclas(caja, [caja](int& tecla) { Funciones_Varias::AvanceConEnter(caja, tecla); });
  return caja;
}

void MarcoInforme::SoloDigitos(QLineEdit* caja) {
  // The pattern accepts an empty box. A validator limits what the user types, not what setText
  // puts there. The box is its parent and frees it.
  caja->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), caja));
}

QFormLayout* MarcoInforme::CreeFormulario() {
  auto* parametros = new QWidget(this);
  AgregueColumna(parametros);
  return new QFormLayout(parametros);
}

QFormLayout* MarcoInforme::CreeFormulario(const char* nombre, const char* titulo, QGroupBox*& marco) {
  marco = new QGroupBox(QString::fromUtf8(titulo), this);
  marco->setObjectName(QString::fromLatin1(nombre));
  AgregueColumna(marco);
  return new QFormLayout(marco);
}

void MarcoInforme::AgregueColumna(QWidget* columna) {
  // The row of columns is created with the first form and keeps that place in the window; later
  // forms stand to its right, even if other pieces were added below in between.
  if (!columnasFormulario_) {
    columnasFormulario_ = new QHBoxLayout;
    columna_->addLayout(columnasFormulario_);
  }
  columnasFormulario_->addWidget(columna, 0, Qt::AlignTop);
}

QLineEdit* MarcoInforme::CajaEnMarco(QFormLayout* formulario, const char* titulo, const char* nombre) {
  auto* marco = new QGroupBox(QString::fromUtf8(titulo), this);
  // The box is born as a child of the window and passes to the frame when the frame's layout takes
  // it.
  QLineEdit* caja = Caja(nombre);
  (new QHBoxLayout(marco))->addWidget(caja);
  formulario->addRow(marco);
  return caja;
}

void MarcoInforme::CreeCortePorCliente(QFormLayout* formulario, QRadioButton*& si, QRadioButton*& no) {
  const auto opciones = MarcoDeOpciones(formulario, "Informe con corte por cliente", {{"opSi", "Si"}, {"opNo", "No"}});
  si = opciones[0];
  no = opciones[1];
  // MarcoDeOpciones leaves its first option checked, here "Si". Checking "No" unchecks it, since
  // radio buttons of one parent exclude each other.
  no->setChecked(true);
}

void MarcoInforme::CreeDepositante(FiltroDepositante& filtro, QFormLayout* formulario) {
  // The restriction is read each time the filter asks, not copied now, so a later
  // DecidaRestriccion still counts.
  filtro.CreeFiltroDepositante(this, formulario, [this](const char* n) { return Caja(n); },
                               [this] { return !restringido_; }, false);
}

// The code box is returned through its reference and the label as the result. A null nombre leaves
// out the second row; otherwise it holds a read-only box for the name.
EtiquetaClic* MarcoInforme::Fila(QFormLayout* formulario, const char* etiqueta, QLineEdit*& codigo,
                                 const char* nombreCodigo, QLineEdit** nombre, const char* nombreNombre) {
  auto* rotulo = new EtiquetaClic(QString::fromUtf8(etiqueta), this);
  codigo = Caja(nombreCodigo);
  formulario->addRow(rotulo, codigo);
  if (nombre) {
    *nombre = Caja(nombreNombre, true);
    formulario->addRow(QString(), *nombre);
  }
  return rotulo;
}

void MarcoInforme::InstaleCliente(EtiquetaClic* etiqueta, QLineEdit* depositante, QLineEdit* sucursal,
                                  QLineEdit* cliente, QLineEdit* nombre) {
  // Leaving the box and picking from the list end in the same rule, so a picked account is filled
  // and checked like a typed one. The depositant and the branch are read when the event comes, and
  // their boxes must live as long as these handlers.
  plataforma::InstaleSalida(cliente, [=] { ReglaCliente(depositante, sucursal, cliente, nombre); });
  etiqueta->alClic = [=] {
    ConVal::EscojaCuentaDepositante(*depositante, *sucursal, *cliente, false, true);
    ReglaCliente(depositante, sucursal, cliente, nombre);
  };
}

void MarcoInforme::InstaleListasEmision(EtiquetaClic* etEmisor, EtiquetaClic* etInstrumento, EtiquetaClic* etSerie,
                                        QLineEdit* emisor, QLineEdit* instrumento, QLineEdit* serie, QLineEdit* isin) {
  etEmisor->alClic = [=] { ConVal::EscojaInstrumento(*emisor, *instrumento); };
  etInstrumento->alClic = etEmisor->alClic;
  etSerie->alClic = [=] {
    // The list takes the ISIN box as its first argument, so the series typed is placed there first
    // and replaces the ISIN the box held.
    isin->setText(serie->text());
    ConVal::EscojaEmision(*isin, *emisor, *instrumento, *serie);
  };
}

void MarcoInforme::InstaleMoneda(EtiquetaClic* etiqueta, QLineEdit* moneda, QLineEdit* nombre, bool avise) {
  plataforma::InstaleSalida(moneda, [=] { ReglaMoneda(moneda, nombre, avise); });
  // The rule is called explicitly after the pick so that the name is refreshed without waiting for
  // the user to leave the box.
  etiqueta->alClic = [=] {
    ConVal::EscojaMoneda(*moneda, false);
    ReglaMoneda(moneda, nombre, avise);
  };
}

QCheckBox* MarcoInforme::Marca(QWidget* marco, QLayout* disposicion, const char* nombre, const char* texto) {
  auto* caja = new QCheckBox(QString::fromUtf8(texto), marco);
  caja->setObjectName(QString::fromLatin1(nombre));
  disposicion->addWidget(caja);
  return caja;
}

// The path box, the button and the check box come back through the references with no action of
// their own attached here; the screen connects them.
QGroupBox* MarcoInforme::MarcoDocumento(QFormLayout* formulario, const char* titulo, const QString& archivo,
                                        QLineEdit*& ruta, QPushButton*& elegir, QCheckBox*& abrir) {
  auto* marco = new QGroupBox(QString::fromUtf8(titulo), this);
  auto* fila = new QHBoxLayout(marco);
  ruta = Caja("txNombreArchivo");
  ruta->setText(archivo);
  // Wide enough for the path, up to a width the form still holds on the office screen.
  const int kLargoVisible = 60;
  plataforma::FijeAnchoPara(ruta, archivo.left(kLargoVisible));
  fila->addWidget(ruta, 1);
  elegir = new QPushButton(QStringLiteral("..."), marco);
  elegir->setObjectName(QStringLiteral("Command2"));
  fila->addWidget(elegir);
  abrir = Marca(marco, fila, "veAbrir", "Abrir el documento luego de generado");
  formulario->addRow(marco);
  return marco;
}

QRadioButton* MarcoInforme::Opcion(QWidget* marco, QLayout* disposicion, const char* nombre, const char* texto) {
  auto* op = new QRadioButton(QString::fromUtf8(texto), marco);
  op->setObjectName(QString::fromLatin1(nombre));
  disposicion->addWidget(op);
  return op;
}

std::vector<QCheckBox*> MarcoInforme::MarcoDeMarcas(QFormLayout* formulario, const char* titulo,
                                                    std::initializer_list<std::pair<const char*, const char*>> marcas,
                                                    QBoxLayout* fila) {
  auto* marco = new QGroupBox(QString::fromUtf8(titulo), this);
  auto* lista = new QVBoxLayout(marco);
  std::vector<QCheckBox*> cajas;
  for (const auto& [nombre, texto] : marcas) cajas.push_back(Marca(marco, lista, nombre, texto));
  // With a row given, the frame goes there and the form is not used, so it may then be null.
  if (fila)
    fila->addWidget(marco, 0, Qt::AlignTop);
  else
    formulario->addRow(marco);
  return cajas;
}

std::vector<QRadioButton*> MarcoInforme::MarcoDeOpciones(
    QFormLayout* formulario, const char* titulo, std::initializer_list<std::pair<const char*, const char*>> opciones,
    QGroupBox** marco) {
  auto* grupo = new QGroupBox(QString::fromUtf8(titulo), this);
  auto* fila = new QHBoxLayout(grupo);
  std::vector<QRadioButton*> botones;
  for (const auto& [nombre, texto] : opciones) botones.push_back(Opcion(grupo, fila, nombre, texto));
  // At least one option is required, since front() on an empty vector is undefined. The buttons
  // come back in the order of the list, which callers such as CreeCortePorCliente index.
  botones.front()->setChecked(true);
  formulario->addRow(grupo);
  if (marco) *marco = grupo;
  return botones;
}

void MarcoInforme::EnlaceTodas(QCheckBox* todas, std::initializer_list<QCheckBox*> otras) {
  // Copied because the array behind an initializer list ends with the call, while the lambda lives
  // on in the connection.
  const std::vector<QCheckBox*> cajas(otras);
  const auto aplique = [todas, cajas] {
    for (QCheckBox* c : cajas) {
      // Checking the master checks and locks the others. Unchecking it just unlocks them: they
      // stay checked until the user clears them one by one.
      if (todas->isChecked()) c->setChecked(true);
      c->setEnabled(!todas->isChecked());
    }
  };
  QObject::connect(todas, &QCheckBox::toggled, todas, aplique);
  // Applied once by hand, as the signal comes only with a change and the master may already be
  // checked.
  aplique();
}

// A BOLSA company is unrestricted whatever the profile. Another company is restricted outright
// when the screen does not go by profile; when it does, the COSUG profile alone lifts the
// restriction. The answer is also kept in restringido_, which the depositant filter consults.
bool MarcoInforme::DecidaRestriccion(bool porPerfil) {
  tipoEmpresa_ = ModUtil::DevuelvaParametro("-i");
  const bool bolsa = tipoEmpresa_ == QLatin1String("BOLSA");
  if (bolsa || !porPerfil) {
    restringido_ = !bolsa;
    return restringido_;
  }
  const QString perfil = Funciones_Varias::ConsultePerfil(ModUtil::DevuelvaParametro("-u"), sistemaPerfil_);
  restringido_ = perfil != QLatin1String("COSUG");
  return restringido_;
}

QString MarcoInforme::FechaDelServidor() {
  // Style 103 is dd/mm/yyyy, ten characters, so the fifth of March 2024 comes as 05/03/2024.
  // Without a row the method returns a null text.
  ModUtil::EjecuteSql(QStringLiteral("select convert(char(10),getdate(),103)"));
  const QString fecha = Funciones_Varias::HayFila() ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
  ModUtil::CanceleResultados();
  return fecha;
}

void MarcoInforme::BloqueeDepositante(QLineEdit* depositante, QLineEdit* sucursal, QLineEdit* nombreDepositante,
                                      QLineEdit* nombreSucursal, QWidget* etiquetaDepositante,
                                      QWidget* etiquetaSucursal, bool avise) {
  depositante->setText(ModUtil::DevuelvaParametro("-t"));
  // Stands in for the branch boxes a screen does not have, because the validation takes references
  // and needs a box for each. What it writes there is lost on return.
  QLineEdit vacia;
  QLineEdit* suc = sucursal ? sucursal : &vacia;
  QLineEdit* nomSuc = nombreSucursal ? nombreSucursal : &vacia;
  if (sucursal) sucursal->setText(ModUtil::DevuelvaParametro("-e"));
  bool encontrado = false;
  ConVal::ValideDepositante(*depositante, *suc, *nombreDepositante, *nomSuc, avise, 0, encontrado);
  // The boxes are locked after the validation and whether or not the depositant was found, so the
  // session's own values cannot be edited.
  for (QWidget* w : {static_cast<QWidget*>(depositante), static_cast<QWidget*>(sucursal), etiquetaDepositante,
                     etiquetaSucursal})
    if (w) w->setEnabled(false);
}

void MarcoInforme::DepositanteConMenorSucursal(QLineEdit* depositante, QLineEdit* sucursal,
                                               QLineEdit* nombreDepositante, QLineEdit* nombreSucursal) {
  if (depositante->text().trimmed().isEmpty()) {
    for (QLineEdit* t : {nombreDepositante, nombreSucursal, sucursal}) t->clear();
    return;
  }
  const QString menor = ModUtil::DevuelvaValor(QStringLiteral("select min(nem_suc) from marbo..CEDEPOSI where nem_dep=") +
                                               ModUtil::EncierreEnComillas(depositante->text()))
                            .trimmed();
  // When the query finds no branch, the box keeps what it had.
  if (!menor.isEmpty()) sucursal->setText(menor);
  QLineEdit sinSucursal;
  bool encontrado = false;
  // With the branch still empty, a throwaway box goes to the validation, so nothing it might write
  // there appears on the screen.
  ConVal::ValideDepositante(*depositante, sucursal->text().trimmed().isEmpty() ? sinSucursal : *sucursal,
                            *nombreDepositante, *nombreSucursal, true, 0, encontrado);
}

// True when no settlement is under way. Otherwise the user is told here, and the caller need only
// stop.
bool MarcoInforme::LiquidacionLibre() {
  if (!Funciones_Varias::ConsulteEstadoLiquidacion()) return true;
  Funciones_Varias::AviseLiquidacionEnCurso();
  return false;
}

// Must run before the first heading or line. The run receives pointers to the counters and a
// callback to this screen, so the screen must outlive it. The call to encabezado is virtual and
// reaches the derived screen's heading.
void MarcoInforme::InicieCorrida(CorridaClasica& corrida) {
  ContadorLineas = 0;
  ContadorPaginas = 0;
  corrida.ContadorLineas = &ContadorLineas;
  corrida.ContadorPaginas = &ContadorPaginas;
  corrida.LleneEncabezado = [this] { encabezado(); };
}

void MarcoInforme::SaltePagina(CorridaClasica& corrida, bool forzar) {
  // A page is full once the count reaches kLargoPagina. Forcing breaks it at any count, as a new
  // depositant in GruposCartera needs.
  if (ContadorLineas < kLargoPagina && !forzar) return;
  corrida.NuevaPagina(nombre_);
}

void MarcoInforme::Reserve(CorridaClasica& corrida, int lineas) {
  if (ContadorLineas + lineas >= kLargoPagina) SaltePagina(corrida, false);
}

void MarcoInforme::ReglaMoneda(QLineEdit* moneda, QLineEdit* nombre, bool avise) {
  bool encontrado = false;
  ConVal::ValideMoneda(*moneda, *nombre, avise, encontrado);
}

void MarcoInforme::ReglaCliente(QLineEdit* depositante, QLineEdit* sucursal, QLineEdit* cliente, QLineEdit* nombre) {
  // An empty account is valid and means no client: the name goes too, with no message. A box with
  // just blanks is emptied.
  if (cliente->text().trimmed().isEmpty()) {
    cliente->clear();
    nombre->clear();
    return;
  }
  // Filled with zeros to 6 characters before the check, so the validation sees the full-length
  // account.
  Funciones_Varias::RelleneCampo(cliente, 6, QStringLiteral("0"), false, false);
  bool encontrado = false;
  ConVal::ValideCuentaCliente(*depositante, *sucursal, *cliente, *nombre, true, encontrado);
}

void MarcoInforme::ReglaOperacion(QLineEdit* operacion) {
  Funciones_Varias::RelleneCampo(operacion, 12, QStringLiteral("0"), false, true);
}

void MarcoInforme::ReglaCustodio(QLineEdit* custodio, QLineEdit* nombre) {
  bool encontrado = false;
  if (custodio->text().trimmed().isEmpty())
    nombre->clear();
  else
    ConVal::ValideCustodio(*custodio, *nombre, false, encontrado);
}

void MarcoInforme::ReglaEmisor(QLineEdit* emisor, QLineEdit* nombre, QLineEdit* isin, bool avise) {
  if (emisor->text().trimmed().isEmpty()) {
    nombre->clear();
    // The ISIN is cleared along with an emptied issuer, when the screen passes that box. A new
    // issuer code leaves it untouched.
    if (isin) isin->clear();
    return;
  }
  bool encontrado = false;
  ConVal::ValideEmisor(*emisor, *nombre, avise, encontrado);
  // In the silent case the user gets no message, so the old name is removed here rather than left
  // beside a code it does not belong to.
  if (!encontrado && !avise) nombre->clear();
}

void MarcoInforme::ReglaInstrumento(QLineEdit* instrumento, QLineEdit* nombre, QLineEdit* isin, bool avise) {
  if (instrumento->text().trimmed().isEmpty()) {
    nombre->clear();
    if (isin) isin->clear();
    return;
  }
  bool encontrado = false;
  ConVal::ValideInstrumento(*instrumento, *nombre, avise, encontrado);
  // As with the issuer, a silent failure must not leave the previous instrument's name on view.
  if (!encontrado && !avise) nombre->clear();
}

void MarcoInforme::ReglaFecha(QWidget* fecha) { Funciones_Varias::ValideFecha(fecha, false, true, false, false); }
