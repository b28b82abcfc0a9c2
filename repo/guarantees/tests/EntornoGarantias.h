// The fixture of the guarantee screens on the scripted connection: a caller's command line,
// the screens' start answered (server date, the day's exchange rate), fields left as the user
// leaves them, and the statements and boxes read back.
#pragma once

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <memory>
#include <string>
#include <vector>

#include "picklists/GlobalesListas.h"
#include "shell/tests/EntornoConsola.h"

namespace pruebas {

inline const char* const kCorredorGarantias = "-uCORREDOR -tALDEB -eALDEB -iPUEST";
inline const char* const kBolsaGarantias = "-uOPERADOR -tKTL -eKTL -iBOLSA";
inline const std::string kInicioFecha = "execute bursatil..sp_fecha_hora null, null, '1'";
inline const std::string kInicioCambio =
    "select venta from bursatil..GETIPCAM where convert(char(10),fecha,105) = '14-12-2026' and cod_mone = '02' ";

class EntornoGarantias : public EntornoConsola {
 protected:
  void SetUp() override {
    EntornoConsola::SetUp();
    VacieGlobales();
  }
  void TearDown() override {
    pantalla_.reset();
    VacieGlobales();
    EntornoConsola::TearDown();
  }
  static void VacieGlobales() {
    for (QString* g : {&gEmisorAyuda, &gInstrumentoAyuda, &gSerieAyuda, &gIsinTraspaso, &gOperacionAyuda, &gCuentaAyuda,
                       &gOperacionTraspaso, &gMontoTraspaso, &gCuentaValorAyuda, &gTipoAyuda, &gCenacAyuda, &gMultiplosAyuda})
      g->clear();
  }
  // The screen opened for a caller on `fecha` (YYYY/MM/DD), the day's rate there or not.
  template <class Pantalla>
  Pantalla* Abra(const char* linea, const char* fecha = "2026/12/14", bool conCambio = true) {
    gLineaComandos = QString::fromLatin1(linea);
    conexion_->EncoleFilas({"fecha", "hora"}, {{fecha, "10:00:00"}});
    if (conCambio)
      EncoleValor("505.2500");
    else
      EncoleVacio();
    auto* p = new Pantalla;
    pantalla_.reset(p);
    return p;
  }
  static void Salga(QWidget* control) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(control, &sale);
  }
  static std::vector<std::string> Columnas(int n) {
    std::vector<std::string> c;
    for (int i = 1; i <= n; ++i) c.push_back("c" + std::to_string(i));
    return c;
  }
  std::size_t Posicion() const { return Lotes().size(); }
  std::vector<std::string> Desde(std::size_t marca) const {
    const auto l = Lotes();
    return {l.begin() + static_cast<long>(std::min(marca, l.size())), l.end()};
  }
  // The boxes shown since the last call, as "title|style|text".
  std::vector<std::string> Cajas() {
    std::vector<std::string> r;
    const auto& c = mensajes_.Cajas();
    for (std::size_t i = vistas_; i < c.size(); ++i)
      r.push_back((c[i].titulo + "|" + QString::number(c[i].estilo) + "|" + c[i].texto).toStdString());
    vistas_ = c.size();
    return r;
  }

  std::unique_ptr<QWidget> pantalla_;
  std::size_t vistas_ = 0;
};

}  // namespace pruebas
