#include "shell/GeUsuMan.h"

#include <QAction>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include "foundation/Globales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/Sistemas.h"
#include "platform/ui/Controles.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/ImagenesTeclas.h"
#include "platform/ui/Mensajes.h"
#include "shell/DibujosIngreso.h"
#include "shell/EstadosIngreso.h"
#include "shell/FiltroClave.h"
#include "shell/GlobalesConsola.h"
#include "shell/SEPASSWO.h"
#include "shell/ServidorIngreso.h"

namespace ge_usu_man_cpp {
const QStringList kPerfilesAutorizan = {QStringLiteral("FIRMA"), QStringLiteral("QVDGE"),
                                        QStringLiteral("QVDDI")};
}  // namespace ge_usu_man_cpp

GeUsuMan::GeUsuMan(const QString& sistema, QWidget* padre) : QDialog(padre), sistema_(sistema) {
  setObjectName(QStringLiteral("GeUsuMan"));
  setWindowTitle(QStringLiteral("Validación usuario que autoriza"));
  CreeControles();
}

void GeUsuMan::CreeControles() {
  txtusuario = new QLineEdit(this);
  txtusuario->setObjectName(QStringLiteral("txtusuario"));
  txtusuario->setMaxLength(8);
  txtpassword = new QLineEdit(this);
  txtpassword->setObjectName(QStringLiteral("txtpassword"));
  txtpassword->setMaxLength(7);
  plataforma::FijeCajaClave(txtpassword);
  BarraMenu = new QToolBar(this);
  BarraMenu->setObjectName(QStringLiteral("BarraMenu"));
  QAction* aceptar = BarraMenu->addAction(plataforma::ImagenTecla(QStringLiteral("aceptar")), QStringLiteral("Verificar"));
  aceptar->setObjectName(QStringLiteral("aceptar"));
  QAction* salir = BarraMenu->addAction(plataforma::ImagenTecla(QStringLiteral("salir")), QStringLiteral("Cancelar"));
  salir->setObjectName(QStringLiteral("salir"));
  Image1 = new QLabel(QStringLiteral("Kastelia"), this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image2 = new QLabel(QStringLiteral("Sentoria"), this);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->hide();
  InfoTick1 = new InfoTick(this);
  InfoTick1->setObjectName(QStringLiteral("InfoTick1"));
  InfoTick1->setText(QStringLiteral("Kastelia"));

  auto* rejilla = new QGridLayout;
  rejilla->addWidget(new QLabel(QStringLiteral("Usuario"), this), 0, 0);
  rejilla->addWidget(txtusuario, 0, 1);
  rejilla->addWidget(new QLabel(QStringLiteral("Contraseña"), this), 1, 0);
  rejilla->addWidget(txtpassword, 1, 1);
  rejilla->addWidget(Image1, 0, 2, 2, 1);
  rejilla->addWidget(Image2, 0, 2, 2, 1);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(BarraMenu);
  todo->addLayout(rejilla);
  todo->addWidget(InfoTick1);

  connect(aceptar, &QAction::triggered, this, [this] { ProceseBoton(QStringLiteral("aceptar")); });
  connect(salir, &QAction::triggered, this, [this] { ProceseBoton(QStringLiteral("salir")); });
  connect(txtusuario, &QLineEdit::textEdited, txtpassword, &QLineEdit::clear);
  connect(txtusuario, &QLineEdit::returnPressed, this, [this] { txtpassword->setFocus(); });
  connect(txtpassword, &QLineEdit::returnPressed, this, [this] { Acepte(); });
  SeleccioneYMayusculas(txtusuario);
  SeleccioneYMayusculas(txtpassword);
}

int GeUsuMan::Ejecute() {
  Cargue();
  return plataforma::MuestreModal(*this);
}

void GeUsuMan::Cargue() {
  if (gNombreEmpresa == QLatin1String("SENTORIA S.A.")) {
    Image1->hide();
    Image2->show();
    InfoTick1->setText(QStringLiteral("Sentoria"));
  }
  if (const QScreen* pantalla = screen()) move(pantalla->availableGeometry().center() - rect().center());
  gTituloAplicacion = ModUtil::DevuelvaTituloAplicacion();
  ServidorIngreso::CompleteServidorYEstacion();
  ModUtil::TermineAutorizacion();  // a new verification ends the act of the one before
  if (Autorizado) Autorizado->hilera.clear();
}

void GeUsuMan::ProceseBoton(const QString& clave) {
  if (clave == QLatin1String("aceptar")) Acepte();
  else if (clave == QLatin1String("salir")) reject();
}

void GeUsuMan::Rechace(const QString& texto) {
  plataforma::MsgBox(texto, plataforma::vbQuestion, gNombreEmpresa);
}

void GeUsuMan::CierrePrivada() { conexion_.Cierre(); }

bool GeUsuMan::CambioDeClaveVencida(const QString& usuario, const QString& expira) {
  const QDate fecha = QDate::fromString(expira, QStringLiteral("yyyyMMdd"));
  plataforma::MsgBox(QStringLiteral("La clave de este usuario venció el ") +
                     fecha.toString(QStringLiteral("dd/MM/yyyy")) +
                     QStringLiteral(", deberá cambiarla antes de autorizar cualquier operación"));
  ObjetoGeneral respuesta;
  respuesta.Text = QStringLiteral("NO");
  SEPASSWO cambio(sistema_, this);
  cambio.Usuario = usuario;
  cambio.Respuesta = &respuesta;
  cambio.Ejecute();
  if (respuesta.Text == QLatin1String("SI")) return true;
  ModUtil::EjecuteSql(QStringLiteral("update seguridad..SEUSUARI set ult_ing=getdate() where cod_usu=") +
                      ModUtil::EncierreEnComillas(usuario));
  if (gResultado != 1) plataforma::MsgBox(QStringLiteral("Imposible actualizar última fecha de ingreso"));
  return false;
}

void GeUsuMan::Acepte() {
  const QString usuario = txtusuario->text().trimmed().toUpper();
  if (usuario.compare(ModUtil::DevuelvaParametro("u").trimmed(), Qt::CaseInsensitive) == 0 &&
      !usuario.isEmpty())
    return Rechace(QStringLiteral("No está autorizada la transacción para el mismo usuario"));
  if (usuario.isEmpty()) return Rechace(QStringLiteral("Debe digitar un identificador de usuario"));
  if (txtpassword->text().trimmed().isEmpty()) {
    plataforma::Beep();
    return Rechace(QStringLiteral("Debe digitar la contraseña"));
  }
  const QString clave = Sistemas::ClaveServidor(txtpassword->text().trimmed().toUpper());
  const QString servidor =
      ServidorIngreso::ServidorElegido(QStringList{ServidorIngreso::AliasDesarrollo()}, gServidor);
  if (!conexion_.ConecteUsuario(servidor, usuario, clave, gEstacion, QStringLiteral("marbo"),
                                gTituloAplicacion)) {
    plataforma::Beep();
    plataforma::Beep();
    return Rechace(QStringLiteral("Digitó la contraseña incorrecta o usuario no identificado"));
  }
  conexion_.EjecuteSqlPrivado(EstadosIngreso::ConsultaUsuarioActivo(
      QStringLiteral("l.nemo_per,u.nemo_emp,u.nemo_suc,convert(char(8),u.fec_exp,112),"
                     "convert(char(8),getdate(),112)"),
      usuario, sistema_));
  const bool hay = conexion_.HayFila();
  const QString perfil = conexion_.Columna(1).trimmed();
  const QString empresa = conexion_.Columna(2).trimmed();
  const QString sucursal = conexion_.Columna(3).trimmed();
  const QString expira = conexion_.Columna(4).trimmed();
  const QString hoy = conexion_.Columna(5).trimmed();
  if (!hay || !ge_usu_man_cpp::kPerfilesAutorizan.contains(perfil)) {
    plataforma::Beep();
    CierrePrivada();
    return Rechace(QStringLiteral("Usuario no autorizado"));
  }
  if (empresa != ModUtil::DevuelvaParametro("t").trimmed() ||
      sucursal != ModUtil::DevuelvaParametro("e").trimmed()) {
    plataforma::Beep();
    CierrePrivada();
    return Rechace(QStringLiteral("Usuario no autorizado, debe pertenecer a la misma empresa"));
  }
  if (expira.toLongLong() < hoy.toLongLong()) {
    plataforma::Beep();
    if (!CambioDeClaveVencida(usuario, expira)) return CierrePrivada();
  }
  if (Autorizado) Autorizado->hilera = usuario;
  // his connection stays open for the act he authorises, and no longer
  ModUtil::GuardeConexionAutorizante(conexion_.Suelte());
  accept();
}
