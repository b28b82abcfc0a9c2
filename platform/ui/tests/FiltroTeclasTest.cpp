#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "platform/ui/FiltroTeclas.h"

namespace filtro_teclas_test_cpp {

using plataforma::InstaleFiltroTeclas;

TEST(FiltroTeclas, DejaPasarLaTeclaQueNoCambia) {
  QLineEdit caja;
  std::vector<int> vistas;
  InstaleFiltroTeclas(&caja, [&](int& k) { vistas.push_back(k); });
  QTest::keyClicks(&caja, "a1");
  QTest::keyClick(&caja, Qt::Key_Backspace);
  EXPECT_EQ(caja.text(), "a");
  EXPECT_EQ(vistas, (std::vector<int>{'a', '1', 8}));
}

TEST(FiltroTeclas, DescartaLaTeclaPuestaEnCero) {
  QLineEdit caja;
  InstaleFiltroTeclas(&caja, [](int& k) { if (k == ',') k = 0; });
  QTest::keyClicks(&caja, "1,2");
  EXPECT_EQ(caja.text(), "12");
}

TEST(FiltroTeclas, ReemplazaLaTeclaComoSiSeHubieraTecleado) {
  QLineEdit caja;
  int veces = 0;
  InstaleFiltroTeclas(&caja, [&](int& k) {
    ++veces;
    if (k == ' ') k = '_';
    else if (k >= 'a' && k <= 'z') k -= 32;
  });
  QTest::keyClicks(&caja, "ab c");
  EXPECT_EQ(caja.text(), "AB_C");
  EXPECT_EQ(veces, 4);  // the replacement is not filtered a second time
}

TEST(FiltroTeclas, LaTeclaDeFocoNoPasaPorElFiltro) {
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QKeyEvent ctrlC(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "\x03");
  EXPECT_EQ(plataforma::CodigoTecla(tab), 0);
  EXPECT_EQ(plataforma::CodigoTecla(enter), 13);
  EXPECT_EQ(plataforma::CodigoTecla(ctrlC), 0);
}

TEST(FiltroTeclas, EnUnComboEditable) {
  QComboBox combo;
  combo.setEditable(true);
  plataforma::InstaleFiltroTeclas(&combo, [](int& k) {
    if (k == 'x') k = 0;
    else if (k == 'a') k = 'A';
  });
  combo.show();
  QApplication::setActiveWindow(&combo);
  combo.setFocus();
  QApplication::processEvents();
  // Typed keys reach whichever widget holds the focus.
  QTest::keyClicks(QApplication::focusWidget(), "axb");
  EXPECT_EQ(combo.currentText(), "Ab");
}

}  // namespace filtro_teclas_test_cpp
