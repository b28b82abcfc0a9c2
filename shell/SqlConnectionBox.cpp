#include "shell/SqlConnectionBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include "foundation/Globales.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Puntero.h"

SqlConnectionBox::SqlConnectionBox(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("SqlConnectionBox"));
  setWindowTitle(QStringLiteral("Conexión con el servidor"));
  auto etiqueta = [this](const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto, this);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
  };
  Pic_Vivo = etiqueta("Pic_Vivo", QString());
  Pic_Vivo->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(32));
  Pic_Muerto = etiqueta("Pic_Muerto", QString());
  Pic_Muerto->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32));
  Lbl_Vivo = etiqueta("Lbl_Vivo", QStringLiteral("La conexión está bien"));
  Lbl_Muerto = etiqueta("Lbl_Muerto", QStringLiteral("La conexión está dañada"));
  Cmd_Aprete = new QPushButton(QStringLiteral("OK"), this);
  Cmd_Aprete->setObjectName(QStringLiteral("Cmd_Aprete"));
  connect(Cmd_Aprete, &QPushButton::clicked, this, &QDialog::accept);
  auto* rejilla = new QGridLayout(this);
  rejilla->addWidget(Pic_Vivo, 0, 0);
  rejilla->addWidget(Lbl_Vivo, 0, 1);
  rejilla->addWidget(Pic_Muerto, 1, 0);
  rejilla->addWidget(Lbl_Muerto, 1, 1);
  rejilla->addWidget(Cmd_Aprete, 2, 0, 1, 2, Qt::AlignCenter);
  // Room for the caption (title bars often use bold) beside the title bar's icon and buttons,
  // which the layout knows nothing of.
  constexpr int kMarcoTitulo = 120;
  QFont letraTitulo = font();
  letraTitulo.setBold(true);
  setMinimumWidth(QFontMetrics(letraTitulo).horizontalAdvance(windowTitle()) + kMarcoTitulo);
}

bool SqlConnectionBox::event(QEvent* evento) {
  if (evento->type() == QEvent::Show || evento->type() == QEvent::WindowActivate)
    QTimer::singleShot(0, this, [this] { PruebeConexion(); });
  return QDialog::event(evento);
}

void SqlConnectionBox::PruebeConexion() {
  const int puntero = plataforma::PunteroActual();
  plataforma::FijePuntero(plataforma::vbHourglass);
  // Through the one routine, so a dead connection brings up the login and the user gets back in.
  ModUtil::EjecuteSql(QStringLiteral("select @@rowcount"));
  const bool viva = gResultado != 0;
  if (viva) ModUtil::CanceleResultados();
  Lbl_Vivo->setVisible(viva);
  Pic_Vivo->setVisible(viva);
  Lbl_Muerto->setVisible(!viva);
  Pic_Muerto->setVisible(!viva);
  plataforma::FijePuntero(puntero);
}
