// The emission and ISIN lists that the book and statement forms keep beside their issuer box,
// with `Emisiones`, the entry of each emission item (item n, entry n-1; the first item is the
// "all" item). Choosing an emission shows its ISIN; choosing an ISIN puts the emission list
// back on its first item. A form without an ISIN list passes none.
#pragma once

#include <QString>
#include <vector>

class QComboBox;

struct Emision {
  QString Instrumento, Serie, CodigoIsin;
};

// How a form fills its lists.
struct ReglasListas {
  bool fondos;           // funds of origin FCE, else share issues of origin AES
  bool estadoEmisiones;  // the emission query keeps states A and I only
  bool estadoIsin;       // likewise the ISIN query
  bool ordenadas;        // emissions ordered by code and ISIN
  const char* primeraEmision;
  const char* primeraIsin;  // null: ISINs only
  bool conIsin = true;      // the emissions carry their ISIN (query and item text); false: no ISIN list
};

class ListasEmisiones {
 public:
  ListasEmisiones(QComboBox* emisiones, QComboBox* isin, const ReglasListas& reglas);

  std::vector<Emision> Emisiones;

  void Vacie();
  void Habilite(bool habilitadas);
  bool Vacias() const;
  // Runs the emission query of the issuer; false when it answers no row. With rows and
  // `reconstruya`, both lists are rebuilt from the emission and ISIN queries.
  bool Consulte(const QString& emisor, bool reconstruya);
  // The chosen emission; null on the first item or none.
  const Emision* Elegida() const;
  QString TextoIsin() const;
  // The ISIN list stands on its "all" item (characters 3 to 7 of its trimmed text read "Todos").
  bool TodasLasIsin() const;

  QString SentenciaEmisiones(const QString& emisor) const;
  QString SentenciaIsin(const QString& emisor) const;
  QString TextoEmision(const QString& codigo, const QString& fecha, const QString& negociable,
                       const QString& monto, const QString& instrumento, const QString& isin) const;

 private:
  void MuestreIsin(int emision);

  QComboBox* emisiones_;
  QComboBox* isin_;
  ReglasListas reglas_;
};
