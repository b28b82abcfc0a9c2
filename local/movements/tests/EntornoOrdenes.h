// The fixture of the transfer and exit orders on the scripted connection: the screen opened
// for a caller, an operation's dates, verification and pages answered, the controls left as
// the user leaves them, and the boxes and statements read back.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Cuadricula.h"
#include "shell/tests/EntornoConsola.h"

namespace pruebas {

inline const char* const kCorredor = "-uCORREDOR -tALDEB -eALDEB -iPUEST";
inline const char* const kBolsa = "-uOPERADOR -tKTL -eKTL -iBOLSA";
inline const std::string kZ = "000000000000";

// The texts of a statement: the first selection text (the others null), a page key, an entry.
inline std::string Hileras(const std::string& primera) {
  std::string s = " @hilera1 = " + (primera.empty() ? std::string("null") : "'" + primera + "'");
  for (int k = 2; k <= 17; ++k) s += ", @hilera" + std::to_string(k) + " = null";
  return s;
}
inline std::string Llave(int titulo, bool traspaso = true) {
  char t[13];
  std::snprintf(t, sizeof t, "00000770%04d", titulo);
  return traspaso ? t + std::string("001") + kZ + kZ : t + kZ + kZ + "001";
}
inline std::string Entrada(int titulo) {
  char t[13];
  std::snprintf(t, sizeof t, "00000770%04d", titulo);
  return t + kZ + kZ + "001";
}


class EntornoOrdenes : public EntornoConsola {
 protected:
  void TearDown() override {
    pantalla_.reset();
    EntornoConsola::TearDown();
  }

  template <class Pantalla>
  Pantalla* Abra(const char* linea) {
    gLineaComandos = QString::fromLatin1(linea);
    auto* p = new Pantalla;
    pantalla_.reset(p);
    return p;
  }

  // One holding of a page answer: title number n, mark "X" or "", guarantee flags, custodies.
  struct Tenencia {
    int titulo;
    const char* marca = "";
    const char* garantiaBolsa = "N";
    const char* garantiaParticipante = "N";
    const char* custodia = "CUSLI";
    const char* subcustodia = "CUSLI";
    const char* salida = "N";
  };
  static std::vector<std::string> Fila(const Tenencia& t) {
    char titulo[13];
    std::snprintf(titulo, sizeof titulo, "00000770%04d", t.titulo);
    return {t.marca, titulo, kZ, kZ, "001", "10000.00", "10000.00", "15/03/2029", "000", "112", t.custodia,
            t.subcustodia, "1186", t.garantiaBolsa, t.garantiaParticipante, "N", t.salida, "N"};
  }
  // A page of `n` holdings numbered from `desde`.
  void EncolePagina(int n, int desde = 1) {
    std::vector<std::vector<std::string>> filas;
    for (int i = 0; i < n; ++i) filas.push_back(Fila({desde + i}));
    conexion_->EncoleFilas(Columnas(), std::move(filas));
  }
  void EncolePagina(const std::vector<Tenencia>& tenencias) {
    std::vector<std::vector<std::string>> filas;
    for (const auto& t : tenencias) filas.push_back(Fila(t));
    conexion_->EncoleFilas(Columnas(), std::move(filas));
  }
  static std::vector<std::string> Columnas() {
    std::vector<std::string> c;
    for (int i = 1; i <= 18; ++i) c.push_back("c" + std::to_string(i));
    return c;
  }
  // The verification's answer of an operation in local currency at a rate; `c12` fungible,
  // `c18` "N" when the custody may not change.
  void EncoleVerificada(const char* c12 = "0", const char* c18 = "S") {
    conexion_->EncoleFilas(Columnas(), {{"0", "MHAC", "TP", "", "8.5000", "0", "4", "", "1", "N", "1", c12, "1", "",
                                         "0", "20260115", "500000.00", c18}});
  }
  void EncoleFechas() { conexion_->EncoleFilas({"f", "d", "s"}, {{"15/01/2026", "ALDEB", "ALDEB"}}); }

  static void Salga(QWidget* control) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(control, &sale);
  }
  // Number typed and left, date left: dates, verification and first page answered before.
  void Digite(QLineEdit* numero, QComboBox* fecha, const char* texto) {
    numero->setText(QString::fromLatin1(texto));
    Salga(numero);
    Salga(fecha);
  }
  static void Marque(plataforma::Cuadricula& g, int fila, bool marcada = true) {
    g.Modelo().setData(g.Modelo().index(fila, 0), marcada ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
  }

  // A case of a date typed in the list: what the user then does, and whether the number was
  // emptied first (told with the cursor on it) or not (the date told, the dates loaded again).
  template <class Pantalla>
  struct CasoFecha {
    const char* caso;
    std::function<void(Pantalla*)> accion;
    bool numeroVacio;
  };
  // Each case on a verified screen (`prepare`): `tecleado` typed in the date list, which clears
  // the screen and loses its first key; then only `fechas` may go, and one box says `sinFecha`
  // or `sinNumero`, with the cursor on the list (back on its first date) or on the number.
  template <class Pantalla>
  void RevisePorFechaDigitada(const std::function<Pantalla*()>& prepare, const char* tecleado,
                              const std::string& fechas, const QString& sinFecha, const QString& sinNumero,
                              const std::vector<CasoFecha<Pantalla>>& casos) {
    for (const auto& k : casos) {
      SCOPED_TRACE(k.caso);
      Pantalla* p = prepare();
      QTest::keyClicks(p->cboFec_Ope->lineEdit(), QString::fromLatin1(tecleado));
      EXPECT_EQ(p->pnlemisor->text(), "");  // the clearing stays
      EXPECT_EQ(p->cboFec_Ope->currentText(), QString::fromLatin1(tecleado + 1));
      if (k.numeroVacio) p->txtope_at->clear();
      if (!k.numeroVacio) EncoleFechas();
      const std::size_t m = Posicion(), cajas = mensajes_.Cajas().size();
      k.accion(p);
      EXPECT_EQ(Desde(m), k.numeroVacio ? std::vector<std::string>{} : std::vector<std::string>{fechas});
      EXPECT_EQ(Cajas().size(), cajas + 1);
      EXPECT_EQ(Cajas().back(), k.numeroVacio ? sinNumero : sinFecha);
      EXPECT_EQ(p->focusWidget(), k.numeroVacio ? static_cast<QWidget*>(p->txtope_at) : p->cboFec_Ope);
      if (!k.numeroVacio) EXPECT_EQ(p->cboFec_Ope->currentText(), "15/01/2026");
    }
  }

  std::size_t Posicion() const { return Lotes().size(); }
  std::vector<std::string> Desde(std::size_t marca) const {
    const auto l = Lotes();
    return {l.begin() + static_cast<long>(marca), l.end()};
  }
  std::vector<QString> Cajas() const {
    std::vector<QString> t;
    for (const auto& c : mensajes_.Cajas()) t.push_back(c.titulo + "|" + c.texto);
    return t;
  }
  QString UltimaCaja() const { return mensajes_.Cajas().empty() ? QString() : mensajes_.Cajas().back().texto; }

  std::unique_ptr<QWidget> pantalla_;
};

}  // namespace pruebas
