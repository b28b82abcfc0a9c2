#include "local/capture/DialogoCalendario.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Teclas.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

namespace CajasCalendario {
QString Doce(const QString& texto) {
  const QString t = texto.trimmed();
  return t.isEmpty() ? t : ModUtil::FormateeConMascara(t, QStringLiteral("000000000000"));
}
}  // namespace CajasCalendario

DialogoCalendario::DialogoCalendario(const char* nombre, const QString& titulo, QWidget* padre) : QDialog(padre) {
  setObjectName(QLatin1String(nombre));
  setWindowTitle(titulo);
  Command3D1 = new QPushButton(QStringLiteral("Aceptar"), this);
  Command3D1->setObjectName(QStringLiteral("Command3D1"));
  Command3D2 = new QPushButton(QStringLiteral("Cancelar"), this);
  Command3D2->setObjectName(QStringLiteral("Command3D2"));
  for (auto* b : {Command3D1, Command3D2}) b->setAutoDefault(false);
  connect(Command3D1, &QPushButton::clicked, this, [this] { Acepte(); });
  connect(Command3D2, &QPushButton::clicked, this, [this] { Cancele(); });
  todo_ = new QVBoxLayout(this);
}

QLineEdit* DialogoCalendario::CajaEnMarco(const QString& marco, const char* nombre, QGroupBox** grupo) {
  auto* g = new QGroupBox(marco, this);
  auto* caja = new QLineEdit(g);
  caja->setObjectName(QLatin1String(nombre));
  (new QHBoxLayout(g))->addWidget(caja);
  todo_->addWidget(g);
  if (grupo) *grupo = g;
  return caja;
}

void DialogoCalendario::OpcionesExiste(const QString& marco, QRadioButton*& si, QRadioButton*& no) {
  auto* g = new QGroupBox(marco, this);
  si = new QRadioButton(QStringLiteral("Si"), g);
  si->setObjectName(QStringLiteral("Si"));
  no = new QRadioButton(QStringLiteral("No"), g);
  no->setObjectName(QStringLiteral("No"));
  auto* fila = new QHBoxLayout(g);
  fila->addWidget(si);
  fila->addWidget(no);
  si->setChecked(true);
  todo_->addWidget(g);
}

void DialogoCalendario::AgregueBotones() {
  auto* fila = new QHBoxLayout;
  fila->addWidget(Command3D1);
  fila->addWidget(Command3D2);
  todo_->addLayout(fila);
}

void DialogoCalendario::Acepte() {
  if (!Valide()) return;
  Tag = QStringLiteral("1");
  accept();
}

void DialogoCalendario::Cancele() {
  Tag = QStringLiteral("2");
  reject();
}

void DialogoCalendario::Enfoque(QWidget* control) {
  if (control && control->isEnabled()) control->setFocus();
}

void DialogoCalendario::CajaNumeroDoce(QLineEdit* caja, std::function<QWidget*()> siguiente) {
  plataforma::InstaleEntrada(caja, [caja] { ModUtil::Sel(caja); });
  plataforma::InstaleFiltroTeclas(caja, [caja, siguiente](int& tecla) {
    if (tecla == 13) {
      if (!caja->text().isEmpty()) {
        caja->setText(CajasCalendario::Doce(caja->text()));
        Enfoque(siguiente());
      }
      tecla = 0;
      return;
    }
    ModUtil::AD(caja, tecla, 0);
  });
  plataforma::InstaleSalida(caja, [caja] {
    if (!caja->text().isEmpty()) caja->setText(CajasCalendario::Doce(caja->text()));
  });
}

void DialogoCalendario::EnterHacia(QWidget* control, std::function<QWidget*()> siguiente) {
  plataforma::InstaleFiltroTeclas(control, [siguiente](int& tecla) {
    if (tecla != 13) return;
    Enfoque(siguiente());
    tecla = 0;
  });
}

bool DialogoCalendario::Rechace(const QString& texto, QWidget* control) {
  plataforma::Beep();
  plataforma::MsgBox(texto, plataforma::vbQuestion, QStringLiteral("Sentoria"));
  Enfoque(control);
  return false;
}
