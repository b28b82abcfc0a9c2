#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/EnvioTeclas.h"
#include "platform/ui/FiltroTeclas.h"

namespace envio_teclas_test_cpp {

using plataforma::EnvieTeclas;
using plataforma::InterpreteTeclas;
using plataforma::TeclaEnviada;

TEST(EnvioTeclas, InterpretaLaSintaxisClasica) {
  struct Caso {
    const char* texto;
    std::vector<TeclaEnviada> teclas;
  };
  const std::vector<Caso> casos = {
      {"{TAB}", {{Qt::Key_Tab, Qt::NoModifier, "\t"}}},
      {"+{TAB}", {{Qt::Key_Backtab, Qt::ShiftModifier, ""}}},
      {"{ENTER}", {{Qt::Key_Return, Qt::NoModifier, "\r"}}},
      {"~", {{Qt::Key_Return, Qt::NoModifier, "\r"}}},
      {"%{ }{Down 0}{Enter}{F5}",
       {{Qt::Key_Space, Qt::AltModifier, ""},
        {Qt::Key_Return, Qt::NoModifier, "\r"},
        {Qt::Key_F5, Qt::NoModifier, ""}}},
      {"a{+}{LEFT 2}",
       {{Qt::Key_A, Qt::NoModifier, "a"},
        {Qt::Key_Plus, Qt::NoModifier, "+"},
        {Qt::Key_Left, Qt::NoModifier, ""},
        {Qt::Key_Left, Qt::NoModifier, ""}}},
      {"+a^c", {{Qt::Key_A, Qt::ShiftModifier, "A"}, {Qt::Key_C, Qt::ControlModifier, ""}}},
      {"+(ab)c",
       {{Qt::Key_A, Qt::ShiftModifier, "A"}, {Qt::Key_B, Qt::ShiftModifier, "B"}, {Qt::Key_C, Qt::NoModifier, "c"}}},
      {"{NOEXISTE}", {}},
  };
  for (const Caso& c : casos) EXPECT_EQ(InterpreteTeclas(c.texto), c.teclas) << c.texto;
}

struct Ventana : QDialog {
  QLineEdit* uno = new QLineEdit(this);
  QLineEdit* dos = new QLineEdit(this);
  QPushButton* aceptar = new QPushButton("Aceptar", this);
  Ventana() {
    auto* l = new QVBoxLayout(this);
    l->addWidget(uno);
    l->addWidget(dos);
    l->addWidget(aceptar);
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    show();
    activateWindow();
    QApplication::setActiveWindow(this);
    uno->setFocus();
    QApplication::processEvents();
  }
};

TEST(EnvioTeclas, ElTabEnviadoMueveElFocoDespuesDelManejador) {
  Ventana v;
  ASSERT_EQ(QApplication::focusWidget(), v.uno);
  QWidget* focoDentro = nullptr;
  plataforma::InstaleFiltroTeclas(v.uno, [&](int& k) {
    if (k != '+') return;
    EnvieTeclas("{TAB}");
    k = 0;
    focoDentro = QApplication::focusWidget();
  });
  v.uno->setFocus();
  QKeyEvent mas(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, "+");
  QApplication::sendEvent(v.uno, &mas);
  EXPECT_EQ(focoDentro, v.uno) << "the focus must not move inside the key handler";
  EXPECT_EQ(v.uno->text(), "");
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), v.dos);
  EnvieTeclas("+{TAB}", true);
  EXPECT_EQ(QApplication::focusWidget(), v.uno);
}

TEST(EnvioTeclas, ElEnterEnviadoLlegaAlBotonPorDefecto) {
  Ventana v;
  EnvieTeclas("ab{ENTER}", true);
  EXPECT_EQ(v.uno->text(), "ab");
  EXPECT_EQ(v.result(), QDialog::Accepted);
  EXPECT_FALSE(v.isVisible());
}

}  // namespace envio_teclas_test_cpp
