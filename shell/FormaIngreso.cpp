#include "shell/FormaIngreso.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <array>

#include "foundation/Funciones_Varias.h"
#include "foundation/Globales.h"
#include "foundation/ModUtil_Ingreso.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/Sistemas.h"
#include "foundation/Sistemas_Resguardo.h"
#include "platform/os/ConfiguracionRegional.h"
#include "platform/os/LineaComandos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/RegistroVentanas.h"
#include "shell/DibujosIngreso.h"
#include "shell/EstadosIngreso.h"
#include "shell/FiltroClave.h"
#include "shell/GlobalesConsola.h"
#include "shell/SEPASSWO.h"
#include "shell/SEULTING.h"
#include "shell/ServidorIngreso.h"

namespace forma_ingreso_cpp {

const QString kBolsa = QStringLiteral("KTL");
const QString kNuncaIngreso = QStringLiteral("19670407");
constexpr int kIntentosMaximos = 3;

struct ReglaRegional {
  const char* clave;
  const char* valor;
  const char* mensaje;
};

constexpr std::array<ReglaRegional, 9> kReglasRegionales{{
    {"iCurrDigits", "2", "La cantidad de decimales para montos debe ser 2, favor corregirlo"},
    {"iDigits", "2", "La cantidad de decimales para números debe ser 2, favor corregirlo"},
    {"sDecimal", ".", "El separador decimal para numeros debe ser '.', favor corregirlo"},
    {"sMonDecimalSep", ".", "El separador decimal para montos debe ser '.', favor corregirlo"},
    {"sThousand", ",", "El separador de miles para numeros debe ser ',', favor corregirlo"},
    {"sMonThousandSep", ",", "El separador de miles para montos debe ser ',', favor corregirlo"},
    {"sShortDate", "dd/MM/yyyy", "El formato corto de la fecha debe ser dd/MM/yyyy, favor corregirlo"},
    {"sTimeFormat", "hh:mm:ss tt", "El formato de tiempo debe ser hh:mm:ss tt, favor corregirlo"},
    {"iMeasure", "0", "El sistema de medida debe ser Metric, favor corregirlo"},
}};

// A datetime column as the component gives it: "Mon dd yyyy hh:mi:ss:mmmAM".
QDateTime FechaHoraDeColumna(const QString& texto) {
  static const QStringList meses = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const QStringList partes = texto.simplified().split(QLatin1Char(' '));
  if (partes.size() < 3) return {};
  const int mes = meses.indexOf(partes[0]) + 1;
  const QDate fecha(partes[2].toInt(), mes, partes[1].toInt());
  QTime hora(0, 0);
  if (partes.size() > 3) {
    QString h = partes[3];
    const bool pm = h.endsWith(QLatin1String("PM"));
    h.chop(2);
    const QStringList hms = h.split(QLatin1Char(':'));
    int horas = hms.value(0).toInt() % 12 + (pm ? 12 : 0);
    hora = QTime(horas, hms.value(1).toInt(), hms.value(2).toInt());
  }
  return QDateTime(fecha, hora);
}

QString Trim(int columna) { return Funciones_Varias::DevuelvaColumna(columna).trimmed(); }

void AbraDireccion(const QString& clave) {
  const QString direccion = ModUtil::LeaSistemasIni(clave);
  if (!direccion.isEmpty()) QDesktopServices::openUrl(QUrl(direccion));
}

}  // namespace forma_ingreso_cpp

FormaIngreso::FormaIngreso(Variante variante, QWidget* ventanaPrincipal, const QString& sistema,
                           const QString& version)
    : QDialog(ventanaPrincipal),
      variante_(variante),
      ventanaPrincipal_(ventanaPrincipal),
      sistema_(sistema),
      version_(version) {
  setWindowTitle(QStringLiteral("login"));
  CreeControles();
  plataforma::RegistreVentana(this);
  Cargue();
}

void FormaIngreso::CreeControles() {
  const bool l32 = variante_ == Variante::L32;
  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  // A message hides only the frame: the rest of the form stays where it was.
  QSizePolicy politica = Frame1->sizePolicy();
  politica.setRetainSizeWhenHidden(true);
  Frame1->setSizePolicy(politica);
  auto nombre = [](QWidget* w, const char* n) { w->setObjectName(QString::fromLatin1(n)); };
  Txt_user = new QLineEdit(Frame1);
  nombre(Txt_user, "Txt_user");
  Txt_user->setMaxLength(10);
  Txt_Pword = new QLineEdit(Frame1);
  nombre(Txt_Pword, "Txt_Pword");
  Txt_Pword->setMaxLength(7);
  plataforma::FijeCajaClave(Txt_Pword);
  Cmd_Aceptar = new QPushButton(QStringLiteral("Ingresar"), Frame1);
  nombre(Cmd_Aceptar, "Cmd_Aceptar");
  CmdSalir = new QPushButton(QStringLiteral("Salir"), Frame1);
  nombre(CmdSalir, "CmdSalir");
  Cmd_Aceptar->setAutoDefault(false);
  CmdSalir->setAutoDefault(false);
  Cbo_Cia = new QComboBox(Frame1);
  nombre(Cbo_Cia, "Cbo_Cia");
  Label5 = new QLabel(QStringLiteral("Usuario"), Frame1);
  nombre(Label5, "Label5");
  Label6 = new QLabel(QStringLiteral("Contraseña"), Frame1);
  nombre(Label6, "Label6");
  lblsistema = new QLabel(this);
  nombre(lblsistema, "lblsistema");
  lblversion = new QLabel(this);
  nombre(lblversion, "lblversion");
  lblservidor = new QLabel(this);
  nombre(lblservidor, "lblservidor");
  if (l32) {
    Label4 = new QLabel(QStringLiteral("Kastelia"), this);
    nombre(Label4, "Label4");
  }
  InfoTick1 = new InfoTick(this);
  nombre(InfoTick1, "InfoTick1");
  InfoTick1->setText(QStringLiteral("Kastelia, la bolsa de valores  —  Transparencia y confianza en cada operación"));
  piclogo = new TiraDibujos(TiraDibujos::Motivo::Logo, 11, this);
  nombre(piclogo, "piclogo");
  picemail = new TiraDibujos(TiraDibujos::Motivo::Correo, 14, this);
  nombre(picemail, "picemail");
  imgktlnombre = new ImagenMarca(QStringLiteral("Kastelia"), QColor(0, 0, 128), this);
  nombre(imgktlnombre, "imgktlnombre");
  imgmarbo = new ImagenMarca(QStringLiteral("Sentoria"), QColor(0, 96, 0), this);
  nombre(imgmarbo, "imgmarbo");
  imgzelmar = new ImagenMarca(QStringLiteral("Zelmar"), QColor(128, 0, 0), this);
  nombre(imgzelmar, "imgzelmar");
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(180);

  auto* rejilla = new QGridLayout(Frame1);
  rejilla->addWidget(Label5, 0, 0);
  rejilla->addWidget(Txt_user, 0, 1);
  rejilla->addWidget(Label6, 1, 0);
  rejilla->addWidget(Txt_Pword, 1, 1);
  rejilla->addWidget(Cbo_Cia, 2, 0, 1, 2);
  auto* botones = new QHBoxLayout;
  botones->addWidget(Cmd_Aceptar);
  botones->addWidget(CmdSalir);
  rejilla->addLayout(botones, 3, 0, 1, 2);

  auto* marcas = new QHBoxLayout;
  marcas->addWidget(piclogo);
  marcas->addWidget(imgktlnombre);
  if (Label4) marcas->addWidget(Label4);
  marcas->addStretch();
  marcas->addWidget(picemail);
  auto* pie = new QHBoxLayout;
  pie->addWidget(imgmarbo);
  pie->addWidget(imgzelmar);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(marcas);
  todo->addWidget(lblsistema);
  todo->addWidget(lblversion);
  todo->addWidget(lblservidor);
  todo->addWidget(Frame1);
  todo->addLayout(pie);
  todo->addWidget(InfoTick1);

  connect(Cmd_Aceptar, &QPushButton::clicked, this, [this] { Cmd_Aceptar_Click(); });
  connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
  connect(Txt_user, &QLineEdit::textChanged, Txt_Pword, &QLineEdit::clear);
  connect(Txt_user, &QLineEdit::returnPressed, Txt_Pword, [this] { Txt_Pword->setFocus(); });
  SeleccioneYMayusculas(Txt_user);
  SeleccioneYMayusculas(Txt_Pword);
  new FiltroClave(Txt_Pword, [this] {
    Cmd_Aceptar->setDefault(true);
    Cmd_Aceptar_Click();
  });
  connect(Timer1, &QTimer::timeout, this, [this] { AvanceDibujos(); });
  piclogo->alDobleClic = [] { forma_ingreso_cpp::AbraDireccion(QStringLiteral("DireccionBolsa")); };
  picemail->alDobleClic = [] { forma_ingreso_cpp::AbraDireccion(QStringLiteral("DireccionCorreo")); };
  imgmarbo->alDobleClic = [] { forma_ingreso_cpp::AbraDireccion(QStringLiteral("DireccionDeposito")); };
  imgzelmar->alDobleClic = [] { forma_ingreso_cpp::AbraDireccion(QStringLiteral("DireccionPlataforma")); };
}

void FormaIngreso::Cargue() {
  piclogo->MuestreCuadro(0);
  picemail->MuestreCuadro(0);
  intentos_ = 0;
  gTituloAplicacion = ModUtil::DevuelvaTituloAplicacion();
  QString sistema = gTituloAplicacion;
  if (sistema.size() < 8) {
    QString separado;
    for (QChar c : gTituloAplicacion) separado += c + QStringLiteral(". ");
    sistema = separado;
  }
  lblsistema->setText((QStringLiteral("Sistema:  ") + sistema).trimmed());
  lblversion->setText(QStringLiteral("Versión:  ") + version_);
  lblservidor->setText(QStringLiteral("Servidor:  ") +
                       ModUtil::LeaSistemasIni(QStringLiteral("ServidorBolsa")));
  DetermineServidor();
  Timer1->start();
}

void FormaIngreso::FijeReconexion(const QString& usuario, const QString& baseDatos) {
  reconexion_ = true;
  usuarioReconexion_ = usuario.trimmed().toUpper();
  baseReconexion_ = baseDatos;
  Txt_user->setText(usuarioReconexion_);
}

void FormaIngreso::AvanceDibujos() {
  piclogo->MuestreCuadro((piclogo->Cuadro() + 1) % piclogo->Cuadros());
  picemail->MuestreCuadro((picemail->Cuadro() + 1) % picemail->Cuadros());
  InfoTick1->Avance();
}

void FormaIngreso::reject() { CmdSalir_Click(); }

void FormaIngreso::CmdSalir_Click() {
  Timer1->stop();
  ModUtil::TermineAplicacion();
}

void FormaIngreso::MuestreMensaje(const QString& texto) {
  const bool l32 = variante_ == Variante::L32;
  Frame1->hide();
  SEULTING aviso(this);
  aviso.setFixedSize((l32 ? 6737 : 5220) / 15, 1455 / 15);
  aviso.move((l32 ? 4750 : 4600) / 15, (l32 ? 5750 : 5000) / 15);
  aviso.setStyleSheet(QStringLiteral("QLabel#LEYENDA { background: #d3d3d3; color: navy; }"));
  QFont letra(QStringLiteral("Verdana"), l32 ? 11 : 9);
  letra.setBold(true);
  aviso.LEYENDA->setFont(letra);
  aviso.LEYENDA->setText(texto);
  aviso.Command1->setText(QStringLiteral("Continuar"));
  for (int i = 0; i < 3; ++i) plataforma::Beep();
  plataforma::MuestreModal(aviso);
  Frame1->show();
}

void FormaIngreso::CierreConexion() {
  plataforma::Conexion& c = ModUtil::ConexionCompartida();
  if (c.EstaMuerta()) return;
  gResultado = static_cast<std::int16_t>(c.CanceleResultados());
  c.Cierre();
}

void FormaIngreso::CargueCompanias() {
  Cbo_Cia->clear();
  basesCompanias_.clear();
  for (int n = 1;; ++n) {
    const QString compania = ModUtil::LeaSistemasIni(QStringLiteral("Compañía%1").arg(n));
    if (compania.isEmpty()) break;
    Cbo_Cia->addItem(compania);
    basesCompanias_ << ModUtil::LeaSistemasIni(QStringLiteral("Basedatos%1").arg(n));
  }
  ModUtil::ValorCombo(Cbo_Cia, gCompania);
  if (Cbo_Cia->currentIndex() < 0 && Cbo_Cia->count() > 0) Cbo_Cia->setCurrentIndex(0);
}

QString FormaIngreso::BaseDeCompania() const { return basesCompanias_.value(Cbo_Cia->currentIndex()); }

void FormaIngreso::DetermineServidor() {
  CargueCompanias();
  ServidorIngreso::CompleteServidorYEstacion();
}

bool FormaIngreso::FaltaDato() {
  if (gServidor.isEmpty()) {
    MuestreMensaje(QStringLiteral("Debe indicar un servidor"));
    return true;
  }
  if (Txt_user->text().isEmpty()) {
    MuestreMensaje(QStringLiteral("Debe digitar un identificador de usuario"));
    return true;
  }
  if (Txt_Pword->text().trimmed().isEmpty()) {
    plataforma::Beep();
    MuestreMensaje(QStringLiteral("Debe digitar la palabra clave"));
    return true;
  }
  if (reconexion_ && Txt_user->text().trimmed().toUpper() != usuarioReconexion_) {
    MuestreMensaje(QStringLiteral("Sólo el usuario ") + usuarioReconexion_ +
                   QStringLiteral(" puede ingresar de nuevo en esta sesión"));
    return true;
  }
  return false;
}

bool FormaIngreso::AbraConexion(const QString& claveServidor) {
  ++intentos_;
  gTerminal = ModUtil::BusqueNumeroTerminal(this) + gTituloAplicacion;
  const QString servidor =
      ServidorIngreso::ServidorElegido(ServidorIngreso::AliasServidores(), gServidor);
  gResultado = ModUtil::AbraSesion(servidor, Txt_user->text().toUpper(), claveServidor, gTerminal,
                                   BaseDeCompania(), Cbo_Cia->currentText(), gTituloAplicacion)
                   ? 1
                   : 0;
  if (!ModUtil::ConexionCompartida().EstaMuerta()) return true;
  plataforma::Beep();
  plataforma::Beep();
  CierreConexion();
  MuestreMensaje(QStringLiteral("Clave incorrecta o usuario no identificado"));
  if (intentos_ >= forma_ingreso_cpp::kIntentosMaximos) ModUtil::TermineAplicacion();
  Txt_Pword->setFocus();
  Txt_Pword->selectAll();
  return false;
}

void FormaIngreso::VerifiqueConfiguracionRegional() {
  for (const forma_ingreso_cpp::ReglaRegional& regla : forma_ingreso_cpp::kReglasRegionales) {
    if (plataforma::LeaConfiguracionRegional(QString::fromLatin1(regla.clave)) ==
        QString::fromLatin1(regla.valor))
      continue;
    plataforma::MsgBox(QString::fromUtf8(regla.mensaje));
    ModUtil::TermineAplicacion();
  }
}

FormaIngreso::FilaUsuario FormaIngreso::LeaUsuario() {
  const QString usuario = ModUtil::EncierreEnComillas(Txt_user->text().toUpper());
  ModUtil::EjecuteSql(
      QStringLiteral("select cod_usu,SEUSUARI.nemo_emp,cla_usu,CONVERT(CHAR(8),fec_exp,112),"
                     "est_usu,ind_imp,ult_ing,ind_age,tip_emp,SEUSUARI.nemo_suc "
                     "from seguridad..SEUSUARI,seguridad..SEMPRESA where cod_usu=") +
      usuario +
      QStringLiteral(" and SEUSUARI.nemo_emp=SEMPRESA.nemo_emp and SEUSUARI.nemo_suc=SEMPRESA.nemo_suc"));
  FilaUsuario fila;
  while (Funciones_Varias::HayFila()) {
    fila.codigo = forma_ingreso_cpp::Trim(1);
    fila.empresa = forma_ingreso_cpp::Trim(2);
    fila.clave = forma_ingreso_cpp::Trim(3);
    fila.expira = forma_ingreso_cpp::Trim(4);
    fila.estado = forma_ingreso_cpp::Trim(5);
    fila.ultimoIngreso = forma_ingreso_cpp::Trim(7);
    fila.tieneAgencia = forma_ingreso_cpp::Trim(8) == QLatin1String("S");
    fila.tipoEmpresa = forma_ingreso_cpp::Trim(9);
    fila.sucursal = forma_ingreso_cpp::Trim(10);
  }
  gUsuarioIngreso = fila.codigo;
  if (variante_ == Variante::QD32) gClaveIngreso = Txt_Pword->text().toUpper();
  if (fila.tieneAgencia) {
    ModUtil::EjecuteSql(QStringLiteral("select cod_age from seguridad..SEUSUAGE where cod_usu=") + usuario);
    if (Funciones_Varias::HayFila()) fila.agencia = forma_ingreso_cpp::Trim(1);
    ModUtil::CanceleResultados();
  }
  return fila;
}

void FormaIngreso::ConstruyaLineaComandos(const FilaUsuario& fila, const QString& claveServidor) {
  const QString linea = QStringLiteral("-u") + Txt_user->text().toUpper() + QStringLiteral(" -t") +
                        fila.empresa + QStringLiteral(" -e") + fila.sucursal +
                        QStringLiteral(" -g") + fila.agencia + QStringLiteral(" -p") +
                        claveServidor + QStringLiteral(" -i") + fila.tipoEmpresa;
  ModUtil::FijeIdentidadDelIngreso(false);
  if (plataforma::LineaComandosReal().trimmed().size() <= 40) {
    gLineaComandos = linea;
    return;
  }
  // A long command line was meant for automatic login; its identity switches stand only when
  // they name the user who has just logged in.
  const std::pair<const char*, QString> identidad[] = {
      {"u", Txt_user->text().toUpper()}, {"t", fila.empresa}, {"e", fila.sucursal},
      {"g", fila.agencia}, {"i", fila.tipoEmpresa}};
  bool coincide = true;
  for (const auto& [letra, valor] : identidad) {
    const QString dado = ModUtil::DevuelvaParametro(letra);
    if (!dado.isEmpty() && dado.compare(valor, Qt::CaseInsensitive) != 0) coincide = false;
  }
  if (coincide) return;
  gLineaComandos = linea;
  ModUtil::FijeIdentidadDelIngreso(true);
}

// A good login replaces a stored password weaker than a new one would be (the older coded form,
// or a hash of fewer iterations) by a current hash of the password just typed.
void FormaIngreso::RenueveResguardo(const FilaUsuario& fila) {
  const QString tecleada = Txt_Pword->text().trimmed().toUpper();
  if (!Sistemas::DebeRenovarse(fila.clave) || !Sistemas::ClaveCorresponde(tecleada, fila.clave)) return;
  ModUtil::EjecuteSql(QStringLiteral("update seguridad..SEUSUARI set cla_usu=") +
                      ModUtil::EncierreEnComillas(Sistemas::ResguardeClave(tecleada)) +
                      QStringLiteral(" where cod_usu=") + ModUtil::EncierreEnComillas(fila.codigo));
}

void FormaIngreso::VerifiqueEstados(const FilaUsuario& fila) {
  if (const QString m = EstadosIngreso::MensajeEstadoUsuario(fila.estado); !m.isEmpty()) {
    plataforma::Beep();
    MuestreMensaje(m);
    ModUtil::TermineAplicacion();
  }
}

bool FormaIngreso::VerifiquePerfil() {
  ModUtil::EjecuteSql(QStringLiteral("select * from seguridad..SEUSSIPE where cod_usu=") +
                      ModUtil::EncierreEnComillas(Txt_user->text().toUpper()) +
                      QStringLiteral(" and upper(nemo_sis)=") + ModUtil::EncierreEnComillas(sistema_));
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  if (hay) return true;
  plataforma::Beep();
  MuestreMensaje(QStringLiteral("No tiene asignado un Perfil en ") + sistema_);
  CierreConexion();
  CmdSalir_Click();
}

int FormaIngreso::CuenteConexiones() {
  ModUtil::EjecuteSql(
      QStringLiteral("select count(*) from master..sysprocesses where upper(program_name)=") +
      ModUtil::EncierreEnComillas(gTituloAplicacion.toUpper()) +
      QStringLiteral(" and suser_name(suid)=") + ModUtil::EncierreEnComillas(Txt_user->text().trimmed().toUpper()));
  const int cuenta = Funciones_Varias::HayFila() ? forma_ingreso_cpp::Trim(1).toInt() : -1;
  ModUtil::CanceleResultados();
  return cuenta;
}

bool FormaIngreso::PermitaUnaConexion() {
  if (ModUtil::DevuelvaParametro("t") == forma_ingreso_cpp::kBolsa) return true;
  if (CuenteConexiones() <= 1) return true;
  if (variante_ == Variante::L32) {
    plataforma::MsgBox(QStringLiteral("El acceso al sistema ") + gTituloAplicacion +
                       QStringLiteral(", es restringido a un usuario por sesión.\n"
                                      " Su código de usuario se encuentra registrado en este momento.\n") +
                       QString(40, QLatin1Char(' ')) + QStringLiteral("Favor verficar"));
    CierreConexion();
    CmdSalir_Click();
  }
  const int respuesta = plataforma::MsgBox(
      QStringLiteral("Existe una conexion previa para este usuario y este sistema, desea eliminar "
                     "esa conexion previa"),
      plataforma::vbYesNo + plataforma::vbCritical + plataforma::vbDefaultButton2,
      QStringLiteral("Conexiones Sistema"));
  if (respuesta == plataforma::vbYes) {
    ModUtil::EjecuteSql(QStringLiteral("exec seguridad..sp_EliminaConexionPrevia ") +
                        ModUtil::EncierreEnComillas(gTituloAplicacion.toUpper()) + QLatin1Char(',') +
                        ModUtil::EncierreEnComillas(Txt_user->text().trimmed().toUpper()) +
                        QStringLiteral(",'loginQD','TRUSK'"));
    const int cuenta = CuenteConexiones();
    if (cuenta >= 0 && cuenta <= 1) return true;
  }
  CierreConexion();
  CmdSalir_Click();
}

void FormaIngreso::MuestreUltimoIngreso(const FilaUsuario& fila) {
  const QDateTime ultimo = forma_ingreso_cpp::FechaHoraDeColumna(fila.ultimoIngreso);
  if (ultimo.date().toString(QStringLiteral("yyyyMMdd")) == forma_ingreso_cpp::kNuncaIngreso) return;
  MuestreMensaje(QStringLiteral("Ultimo Ingreso ") +
                 ultimo.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss AP")));
}

QString FormaIngreso::RegistreIngreso() {
  const QString usuario = ModUtil::EncierreEnComillas(Txt_user->text().toUpper());
  ModUtil::AgregueComando(
      QStringLiteral("update seguridad..SEUSUARI set ult_ing=getdate() from seguridad..SEUSUARI where cod_usu=") +
      usuario);
  ModUtil::EjecuteSql(QString());
  ModUtil::AgregueComando(QStringLiteral("select CONVERT(CHAR(8),getdate(),112)"));
  ModUtil::EjecuteSql(QString());
  if (!Funciones_Varias::HayFila()) ModUtil::TermineAplicacion();
  const QString hoy = forma_ingreso_cpp::Trim(1);
  ModUtil::CanceleResultados();
  return hoy;
}

void FormaIngreso::TermineIngreso() {
  if (reconexion_ && !baseReconexion_.isEmpty())
    ModUtil::EjecuteSql(QStringLiteral("use ") + baseReconexion_);
  ModUtil::AgregueMarcaTerminal(ventanaPrincipal_);
  Timer1->stop();
  accept();
}

void FormaIngreso::Cmd_Aceptar_Click() {
  repaint();
  if (FaltaDato()) return;
  CierreConexion();
  const QString claveServidor = Sistemas::ClaveServidor(Txt_Pword->text().trimmed().toUpper());
  if (!AbraConexion(claveServidor)) return;
  VerifiqueConfiguracionRegional();
  const FilaUsuario fila = LeaUsuario();
  ConstruyaLineaComandos(fila, claveServidor);
  VerifiqueEstados(fila);
  VerifiquePerfil();
  if (const QString m = EstadosIngreso::VerifiqueEstadoSistema(); !m.isEmpty()) {
    plataforma::Beep();
    MuestreMensaje(m);
    ModUtil::TermineAplicacion();
  }
  PermitaUnaConexion();
  MuestreUltimoIngreso(fila);
  const QString hoy = RegistreIngreso();
  RenueveResguardo(fila);
  if (fila.expira.toLongLong() <= hoy.toLongLong()) {
    SEPASSWO cambio(sistema_, this);
    cambio.Ejecute();
    Txt_Pword->clear();
    Txt_Pword->setFocus();
    return;
  }
  TermineIngreso();
}
