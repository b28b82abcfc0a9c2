// "Informe de Posiciones Abiertas": the trust's open repo positions at a cut-off date, on the net
// balances report's frame and pieces: the printed report, its comma file, and the XML files of
// the tripartite positions and of the repo-in-account contributions.
#pragma once

#include "intl/reports/CIINSALD.h"

class CIINREPO : public CIINSALD {
 public:
  explicit CIINREPO(QWidget* padre = nullptr);

  void Cargue();
  void ProceseBoton(const QString& clave) override;
  // "12345" with "Todas", else the digits of the marked sections in their order.
  QString Secciones() const;
  const CIINSALD_Parametros& UltimosDeLaCorrida() const { return ultimos_; }

 protected:
  QString SentenciaInforme(const CIINSALD_Parametros& p) const override;
  void GenereXml(const CIINSALD_Parametros& p) override;

 private:
  // The keys and the ISIN box of the chosen kind of positions.
  void ApliqueModo();

  CIINSALD_Parametros ultimos_;
};
