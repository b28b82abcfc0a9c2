#include "shell/CusAbout.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "foundation/ModUtil_Parametros.h"
#include "platform/ui/Mensajes.h"
#include "shell/Programa.h"

CusAbout::CusAbout(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CusAbout"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto etiqueta = [this](const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto, this);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setWordWrap(true);
    return l;
  };
  picIcon = etiqueta("picIcon", QString());
  picIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48));
  lblTitle = etiqueta("lblTitle", QString());
  lblVersion = etiqueta("lblVersion", QString());
  lblDescription0 = etiqueta("lblDescription(0)",
                             QStringLiteral("El sistema permite el registro de los valores estandarizados "
                                            "en el mercado bursátil nacional."));
  lblDescription1 = etiqueta("lblDescription(1)",
                             QStringLiteral("Permitiendo asi la apertura hacia los mercados Internacionales "
                                            "tanto para la atracción de emisores como la negociación de "
                                            "títulos estandarizados en mercados Internacionales."));
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdSysInfo = new QPushButton(QStringLiteral("&Sistema Info..."), this);
  cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });

  auto* rejilla = new QGridLayout(this);
  rejilla->addWidget(picIcon, 0, 0, 2, 1, Qt::AlignTop);
  rejilla->addWidget(lblTitle, 0, 1);
  rejilla->addWidget(lblVersion, 1, 1);
  rejilla->addWidget(lblDescription0, 2, 1);
  rejilla->addWidget(lblDescription1, 3, 1);
  rejilla->addWidget(cmdOK, 0, 2);
  rejilla->addWidget(cmdSysInfo, 1, 2);

  const QString titulo = ModUtil::DevuelvaTituloAplicacion();
  setWindowTitle(QStringLiteral("About ") + titulo);
  const QStringList partes = Programa::Version().split(QLatin1Char('.'));
  lblVersion->setText(QStringLiteral("Version ") + partes.value(0, QStringLiteral("0")) +
                      QLatin1Char('.') + partes.value(1, QStringLiteral("0")) + QLatin1Char('.') +
                      partes.value(2, QStringLiteral("0")));
  lblTitle->setText(titulo);
}

bool CusAbout::GetKeyValue(const QString&, const QString&, const QString&, QString& valor) {
  valor.clear();
  return false;
}

void CusAbout::StartSysInfo() {
  // The program is found through the registry, which this platform does not have.
  QString ruta;
  if (GetKeyValue(QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("SOFTWARE"),
                  QStringLiteral("PATH"), ruta))
    return;
  plataforma::MsgBox(QStringLiteral("System Information Is Unavailable At This Time"),
                     plataforma::vbOKOnly);
}
