// The shareholder and investor books: at a cut-off date, every holder of an issuer's shares (or
// of a fund company's participations), one group per issuer or fund on pages of its own, with
// its totals, notes and the legend of the holder types printed. Four forms differ only by the
// row of `VarianteLibro` they pass.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/LineaFija.h"
#include "registry/reports/FormaRegistro.h"
#include "registry/reports/ListasEmisiones.h"

class EtiquetaClic;
class QLabel;
namespace plataforma {
class Conexion;
}

struct VarianteLibro {
  const char* forma;
  const char* etiqueta;       // heading label on the form
  bool fondos;                // investor book
  const char* procedimiento;  // the call's first line
  const char* titulo;         // the report title before the long date
  bool monedaAlFinal;         // @tipo_informe after the filter, then @moneda (the plain investor book)
  bool detallado;             // the detailed book: the two-line note, or the available participations
  const char* archivo;        // the data file's name after the issuer code
};

class LibroRegistro : public FormaRegistro {
 public:
  LibroRegistro(const VarianteLibro& variante, QWidget* padre);
  ~LibroRegistro() override;

  EtiquetaClic* etEmisor = nullptr;
  QLineEdit *txEmisor = nullptr, *txNombreEmisor = nullptr, *txFecha = nullptr;
  QComboBox *coEmisiones = nullptr, *isin = nullptr, *coMoneda = nullptr;
  ListasEmisiones* listas = nullptr;
  std::optional<QString> EmisorAnterior;
  bool FechaValida = false;

  bool AntesDeTecla() override;
  bool infObtieneDatosInforme() override;
  void infGeneraInforme() override;

  bool ValideFechaCorte();
  void SalgaEmisor();
  void SalgaMoneda();
  void SalgaFondo();
  // The report call for the boxes as they are.
  QString Llamada() const;

 private:
  // The totals of a group, and their running sums while its holders print.
  struct Totales {
    ModUtil::NumeroDecimal ceb, cfb, anotadas, recompra;
  };
  struct Sumas {
    ModUtil::SumaDecimal ceb, cfb, anotadas, recompra;
    // What the rows of whole numbers added, in machine words while the sums fit there.
    std::int64_t enteros[4] = {};
    void SumeEnteros(const std::int64_t (&valores)[4]);
    Totales Total() const;
  };
  struct Grupo {
    QString clave, fondo, nominal, moneda, nombreMoneda;
    ModUtil::NumeroDecimal emitidas, noDesmaterializadas;
    ModUtil::DecimalCompacto emitidasCompactas;  // the same for the holder lines
    std::optional<std::int64_t> emitidasEnteras;  // the same when a whole number
    std::string claveServidor, fondoServidor;      // the keys' columns as the server sent them
  };

  void ConstruyaControles();
  void CargueMonedas();
  QString Filtro() const;
  bool ImprimaGrupo();
  void GuardeBloque(const Grupo& g);
  bool MismoGrupo(const Grupo& g);
  void ImprimaTenedor(const Grupo& g, Sumas& t);
  // The holder line's figures from C.E.B. on, added to the sums; whether the row has annotated
  // and repurchase parts. The whole-number one answers nothing, adding nothing, for any other row.
  std::optional<std::pair<bool, bool>> AgregueCifrasEnteras(const plataforma::Conexion& fila, const Grupo& g, Sumas& t);
  std::pair<bool, bool> AgregueCifras(const plataforma::Conexion& fila, const Grupo& g, Sumas& t);
  void ImprimaTotalesAcciones(const Grupo& g, const Totales& t);
  void ImprimaTotalesFondo(const Grupo& g, Totales t);
  void ImprimaNotas();
  QString Porcentaje(const ModUtil::NumeroDecimal& parte, const ModUtil::NumeroDecimal& total, const char* mascara) const;
  static void AgreguePorcentaje(LineaFija& linea, const ModUtil::DecimalCompacto& parte, const ModUtil::DecimalCompacto& total,
                                const ModUtil::MascaraNumerica& mascara, int decimales);
  // Whether the type is among the collected ones (usados_ holds ".code" for each).
  bool TipoUsado(const QString& tipo);

  VarianteLibro variante_;
  QString usados_;
  std::vector<std::u16string> vistos_;  // the group's types already looked up, which usados_ holds from then on
  LineaFija linea_;  // the holder line, built in place
  // The holder row's texts, their room kept from holder to holder.
  QString tipo_, numero_, nombre_, identificacion_, pieza_, clave_;
};
