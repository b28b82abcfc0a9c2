#include "shell/SEPASSWO.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "foundation/Funciones_Varias.h"
#include "foundation/Globales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/Sistemas.h"
#include "foundation/Sistemas_Resguardo.h"
#include "platform/os/LineaComandos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/ImagenesTeclas.h"
#include "platform/ui/Mensajes.h"
#include "shell/EstadosIngreso.h"
#include "shell/FiltroClave.h"
#include "shell/ServidorIngreso.h"

namespace sepasswo_cpp {

constexpr int kLargoMinimo = 5;

void Avise(const QString& texto, QLineEdit* foco, bool limpie) {
  plataforma::Beep();
  plataforma::MsgBox(texto);
  if (limpie) foco->clear();
  foco->setFocus();
}

QLineEdit* CajaClave(QWidget* padre, const char* nombre) {
  auto* caja = new QLineEdit(padre);
  caja->setObjectName(QString::fromLatin1(nombre));
  plataforma::FijeCajaClave(caja);
  caja->setMaxLength(7);
  return caja;
}

}  // namespace sepasswo_cpp

SEPASSWO::SEPASSWO(const QString& sistema, QWidget* padre) : QDialog(padre), sistema_(sistema) {
  setObjectName(QStringLiteral("SEPASSWO"));
  setWindowTitle(QStringLiteral("Cambio de Clave"));
  CreeControles();
}

SEPASSWO::~SEPASSWO() {
  delete vigiaAnterior_;
  delete vigiaNueva_;
}

void SEPASSWO::CreeControles() {
  txtLoginID = new QLineEdit(this);
  txtLoginID->setObjectName(QStringLiteral("txtLoginID"));
  txtLoginID->setMaxLength(10);
  txtOldPasswd = sepasswo_cpp::CajaClave(this, "txtOldPasswd");
  txtNewPasswd = sepasswo_cpp::CajaClave(this, "txtNewPasswd");
  txtVerify = sepasswo_cpp::CajaClave(this, "txtVerify");
  // Each label's access key moves to its box.
  auto etiqueta = [this](const QString& texto, QLineEdit* caja) {
    auto* l = new QLabel(texto, this);
    l->setBuddy(caja);
    return l;
  };
  lblTitLogin = etiqueta(QStringLiteral("&Usuario"), txtLoginID);
  lblTitLogin->setObjectName(QStringLiteral("lblTitLogin"));
  auto boton = [this](const char* nombre, const char* clave, const char* ayuda) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setIcon(plataforma::ImagenTecla(QString::fromLatin1(clave)));
    b->setToolTip(QString::fromLatin1(ayuda));
    b->setAutoRaise(true);
    b->installEventFilter(this);
    return b;
  };
  // The tooltips name each button as DESCRI does while the pointer is over it.
  GP3OK = boton("GP3OK", "grabar", "Almacena");
  REINICIA = boton("REINICIA", "limpiar", "Reinicia");
  SALIDA = boton("SALIDA", "salir", "Salir");
  DESCRI = new QPushButton(this);
  DESCRI->setObjectName(QStringLiteral("DESCRI"));
  DESCRI->setFlat(true);
  DESCRI->installEventFilter(this);
  installEventFilter(this);

  auto* rejilla = new QGridLayout(this);
  rejilla->addWidget(lblTitLogin, 0, 0);
  rejilla->addWidget(txtLoginID, 0, 1);
  rejilla->addWidget(etiqueta(QStringLiteral("Digite clave &anterior"), txtOldPasswd), 1, 0);
  rejilla->addWidget(txtOldPasswd, 1, 1);
  rejilla->addWidget(etiqueta(QStringLiteral("Digite &clave nueva"), txtNewPasswd), 2, 0);
  rejilla->addWidget(txtNewPasswd, 2, 1);
  rejilla->addWidget(etiqueta(QStringLiteral("&Repita clave nueva"), txtVerify), 3, 0);
  rejilla->addWidget(txtVerify, 3, 1);
  auto* botones = new QHBoxLayout;
  botones->addWidget(GP3OK);
  botones->addWidget(REINICIA);
  botones->addWidget(SALIDA);
  botones->addWidget(DESCRI, 1);
  rejilla->addLayout(botones, 4, 0, 1, 2);

  connect(GP3OK, &QToolButton::clicked, this, [this] { GP3OK_Click(); });
  connect(REINICIA, &QToolButton::clicked, this, [this] { REINICIA_Click(); });
  connect(SALIDA, &QToolButton::clicked, this, [this] { SALIDA_Click(); });
  new FiltroClave(txtOldPasswd, [this] { txtNewPasswd->setFocus(); });
  new FiltroClave(txtNewPasswd, [this] { txtVerify->setFocus(); });
  new FiltroClave(txtVerify, [this] { GP3OK_Click(); });
  vigiaAnterior_ = SeleccioneYMayusculas(txtOldPasswd, [this] { SalgaAnterior(); });
  vigiaNueva_ = SeleccioneYMayusculas(txtNewPasswd, [this] { SalgaNueva(); });
  SeleccioneYMayusculas(txtVerify);
}

bool SEPASSWO::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::Enter) {
    if (objeto == GP3OK) DESCRI->setText(QStringLiteral("Almacena"));
    else if (objeto == REINICIA) DESCRI->setText(QStringLiteral("Reinicia"));
    else if (objeto == SALIDA) DESCRI->setText(QStringLiteral("Salir"));
    else DESCRI->setText(QString());
  }
  return QDialog::eventFilter(objeto, evento);
}

int SEPASSWO::Ejecute() {
  Cargue();
  return plataforma::MuestreModal(*this);
}

void SEPASSWO::Cargue() {
  referencia_ = ModUtil::DevuelvaParametro("p");
  txtLoginID->setText(ModUtil::DevuelvaParametro("u"));
  if (!Usuario.isEmpty()) {
    ModUtil::EjecuteSql(EstadosIngreso::ConsultaUsuarioActivo(QStringLiteral("u.cla_usu"), Usuario, sistema_));
    if (Funciones_Varias::HayFila()) {
      txtLoginID->setText(Usuario.toUpper());
      if (Respuesta) Respuesta->Text = QStringLiteral("NO");
      conocido_ = true;
      referencia_ = Funciones_Varias::DevuelvaColumna(1).trimmed();
    }
    ModUtil::CanceleResultados();
  }
  txtLoginID->setEnabled(false);
  lblTitLogin->setText(QStringLiteral("Usuario"));
}

void SEPASSWO::SalgaAnterior() {
  if (txtOldPasswd->text().trimmed().isEmpty()) return;
  const QString tecleada = txtOldPasswd->text().toUpper();
  txtOldPasswd->setText(tecleada);
  const bool igual = conocido_ ? Sistemas::ClaveCorresponde(tecleada, referencia_)
                               : Sistemas::ClaveServidor(tecleada) == referencia_;
  if (igual) {
    anterior_ = tecleada.trimmed();
    return;
  }
  anterior_.clear();
  sepasswo_cpp::Avise(QStringLiteral(" Clave digitada no corresponde a la Anterior "), txtOldPasswd, true);
}

bool SEPASSWO::SalgaNueva() {
  txtNewPasswd->setText(txtNewPasswd->text().toUpper());
  const QString nueva = txtNewPasswd->text().trimmed();
  if (anterior_.isEmpty()) {
    txtOldPasswd->setFocus();
    return false;
  }
  if (nueva.compare(anterior_, Qt::CaseInsensitive) == 0) {
    sepasswo_cpp::Avise(QStringLiteral("Clave Actual no puede se igual a la Anterior"), txtNewPasswd, true);
    return false;
  }
  if (nueva.size() >= 1 && nueva.size() < sepasswo_cpp::kLargoMinimo) {
    sepasswo_cpp::Avise(QStringLiteral("La logitud minima de la clave debe ser de 5 caracteres"), txtNewPasswd, false);
    return false;
  }
  if (nueva.isEmpty()) return false;
  ModUtil::EjecuteSql(QStringLiteral("select cla_usu from seguridad..SECLAHIS where cod_usu=") +
                      ModUtil::EncierreEnComillas(txtLoginID->text()));
  bool usada = false;
  while (Funciones_Varias::HayFila())
    usada = usada || Sistemas::ClaveCorresponde(nueva, Funciones_Varias::DevuelvaColumna(1));
  if (usada) sepasswo_cpp::Avise(QStringLiteral("Clave ya ha sido utilizada anteriormente"), txtNewPasswd, true);
  return !usada;
}

void SEPASSWO::SalgaRepeticion() { txtVerify->setText(txtVerify->text().toUpper()); }

void SEPASSWO::REINICIA_Click() {
  txtOldPasswd->clear();
  txtNewPasswd->clear();
  txtVerify->clear();
}

void SEPASSWO::SALIDA_Click() { reject(); }

bool SEPASSWO::EsUsuarioSesion() const {
  return txtLoginID->text().trimmed().toUpper() == ModUtil::DevuelvaParametro("u").trimmed().toUpper();
}

bool SEPASSWO::EjecuteEnConexionDelCambio(const QString& texto) {
  if (privada_) conexion_.EjecuteSqlPrivado(texto);
  else ModUtil::EjecuteSql(texto);
  return gResultado == 1;
}

bool SEPASSWO::CambieClaveServidor(const QString& anterior, const QString& nueva) {
  return EjecuteEnConexionDelCambio(QStringLiteral("sp_password ") + ModUtil::EncierreEnComillas(anterior) +
                                    QLatin1Char(',') + ModUtil::EncierreEnComillas(nueva));
}

bool SEPASSWO::ActualiceHistoria() {
  const QString usuario = ModUtil::EncierreEnComillas(txtLoginID->text());
  ModUtil::EjecuteSql(QStringLiteral("select count(fec_mod),convert(char(8),min(fec_mod),112) from "
                                     "seguridad..SECLAHIS where cod_usu=") + usuario);
  if (gResultado != 1) return false;
  int cuenta = 0;
  QString masVieja;
  if (Funciones_Varias::HayFila()) {
    cuenta = Funciones_Varias::DevuelvaColumna(1).trimmed().toInt();
    masVieja = Funciones_Varias::DevuelvaColumna(2).trimmed();
  }
  ModUtil::CanceleResultados();
  if (cuenta > 5) {
    ModUtil::EjecuteSql(QStringLiteral("delete seguridad..SECLAHIS where cod_usu=") + usuario +
                        QStringLiteral(" and convert(varchar(10),fec_mod,112)=") +
                        ModUtil::EncierreEnComillas(masVieja));
    if (gResultado != 1) return false;
  }
  ModUtil::EjecuteSql(QStringLiteral("insert into seguridad..SECLAHIS (cod_usu,cla_usu,fec_mod) values (") +
                      usuario + QLatin1Char(',') +
                      ModUtil::EncierreEnComillas(Sistemas::ResguardeClave(anterior_)) +
                      QStringLiteral(",getdate())"));
  return gResultado == 1;
}

bool SEPASSWO::ActualiceUsuario() {
  ModUtil::EjecuteSql(QStringLiteral("update seguridad..SEUSUARI set fec_exp=dateadd (dd,+30,getdate()),cla_usu=") +
                      ModUtil::EncierreEnComillas(Sistemas::ResguardeClave(txtNewPasswd->text())) +
                      QStringLiteral(" where cod_usu=") + ModUtil::EncierreEnComillas(txtLoginID->text()));
  return gResultado == 1;
}

void SEPASSWO::FalleCambio() { sepasswo_cpp::Avise(QStringLiteral("Imposible modificar contraseña"), txtOldPasswd, false); }

void SEPASSWO::GP3OK_Click() {
  if (txtNewPasswd->text().compare(txtVerify->text(), Qt::CaseInsensitive) != 0) {
    plataforma::MsgBox(QStringLiteral("La clave no fue repetida bien"));
    txtNewPasswd->clear();
    txtVerify->clear();
    txtNewPasswd->setFocus();
    return;
  }
  for (QLineEdit* caja : {txtOldPasswd, txtLoginID, txtVerify, txtNewPasswd}) {
    if (!caja->text().trimmed().isEmpty()) continue;
    plataforma::Beep();
    caja->setFocus();
    return;
  }
  if (anterior_.isEmpty()) {
    SalgaAnterior();
    if (anterior_.isEmpty()) return;
  }
  // The rules are checked again here: a click does not always move the focus out of the box.
  if (!SalgaNueva()) return;
  const QString nueva = Sistemas::ClaveServidor(txtNewPasswd->text());
  const QString anterior = Sistemas::ClaveServidor(anterior_);
  privada_ = !EsUsuarioSesion();
  if (privada_) {
    const QString servidor = ServidorIngreso::ServidorElegido(
        QStringList{ServidorIngreso::AliasDesarrollo()}, gServidor);
    if (!conexion_.ConecteUsuario(servidor, txtLoginID->text().toUpper(), anterior, gEstacion,
                                  QStringLiteral("marbo"), gTituloAplicacion)) {
      sepasswo_cpp::Avise(QStringLiteral("Imposible establecer conexión con ese código de usuario"), txtOldPasswd, false);
      return;
    }
  }
  if (!CambieClaveServidor(anterior, nueva)) return FalleCambio();
  // The history goes first: a failure of the last step then needs only the login put back.
  if (!ActualiceHistoria() || !ActualiceUsuario()) {
    CambieClaveServidor(nueva, anterior);
    return FalleCambio();
  }
  if (!privada_) {
    CambieParametro(QStringLiteral("p"), nueva);
    gClave = nueva;
    plataforma::MsgBox(QStringLiteral("La contraseña ha sido modificada, si está entrando al sistema "
                                      "se desplegará nuevamente la pantalla de identificación"));
  }
  if (conocido_ && Respuesta) Respuesta->Text = QStringLiteral("SI");
  conexion_.Cierre();
  accept();
}

QString SEPASSWO::InviertaTexto(const QString& texto) {
  QString r = texto.trimmed();
  std::reverse(r.begin(), r.end());
  return r;
}

void SEPASSWO::CambieParametro(const QString& letra, const QString& valor) {
  const QString real = plataforma::LineaComandosReal().trimmed();
  const QString clave = QLatin1Char('-') + letra.toLower();
  // The saved line wins once the login built one with this switch (see DevuelvaParametro).
  QString texto = real.size() > 40 && !gLineaComandos.contains(clave, Qt::CaseInsensitive)
                      ? real
                      : gLineaComandos;
  const int inicio = texto.indexOf(clave, 0, Qt::CaseInsensitive);
  if (inicio >= 0) {
    const int desde = inicio + 2;
    const int fin = texto.indexOf(QStringLiteral(" -"), desde);
    texto.replace(desde, (fin < 0 ? texto.size() : fin) - desde, valor);
  }
  gLineaComandos = texto;
}
