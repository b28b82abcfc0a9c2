#include "foundation/PanelesEstado.h"

#include <QFrame>
#include <QLabel>
#include <QStatusBar>

namespace PanelesEstado {

namespace {

constexpr int kTwipsPorPixel = 15;

QList<QLabel*> Paneles(QStatusBar* barra) {
  QList<QLabel*> paneles;
  for (QLabel* l : barra->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (l->objectName().startsWith(QLatin1String("Panel"))) paneles.push_back(l);
  return paneles;
}

void AgreguePanel(QStatusBar* barra) {
  auto* panel = new QLabel(barra);
  panel->setObjectName(QStringLiteral("Panel%1").arg(Paneles(barra).size() + 1));
  barra->addWidget(panel, 1);
}

}  // namespace

bool Prepare(QStatusBar* barra, const QString& nombreForma, int anchoUltimo) {
  if (!barra) return false;
  while (Paneles(barra).size() < 2) AgreguePanel(barra);
  const QList<QLabel*> paneles = Paneles(barra);
  for (QLabel* p : paneles) {
    p->setAlignment(Qt::AlignCenter);
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  }
  QLabel* ultimo = paneles.back();
  ultimo->setFixedWidth(anchoUltimo / kTwipsPorPixel);
  ultimo->setFrameStyle(QFrame::NoFrame);
  ultimo->setText(nombreForma.toLower());
  return true;
}

int Cantidad(QStatusBar* barra) { return barra ? static_cast<int>(Paneles(barra).size()) : 0; }

QString Texto(QStatusBar* barra, int panel) {
  if (!barra) return {};
  const QList<QLabel*> paneles = Paneles(barra);
  return panel >= 1 && panel <= paneles.size() ? paneles[panel - 1]->text() : QString();
}

void Anuncie(QStatusBar* barra, const QString& mensaje) {
  if (!barra) return;
  const QList<QLabel*> paneles = Paneles(barra);
  if (!paneles.isEmpty()) paneles.front()->setText(mensaje);
}

}  // namespace PanelesEstado
