use bursatil
go
-- Exchange database: the audit trail, the exchange's code tables and the guarantees of
-- repurchase operations with their contributions to the trust.

-- Audit rows written by the processing screens; hora is hhmmss. The daily revaluation of
-- guarantees marks its end here too (sistema ZUB, cod_pro REVALGAR); datos is compared
-- with = by that check, so it is varchar, not text.
create table GEBITACO (
  sistema char(5) null,
  cod_pro char(10) null,
  fecha datetime not null,
  hora char(6) not null,
  nemo_emp char(5) null,
  usuario char(10) null,
  datos varchar(255) null)

-- Currencies of the exchange ('01' local, '02' dollars).
create table GEMONEDA (
  cod_mone char(2) not null,
  des_mone varchar(40) not null,
  primary key (cod_mone))

-- Conversion factor from an instrument currency to a settlement currency.
create table FACTMULT (
  cod_mon char(2) not null,
  cod_liq char(2) not null,
  factor numeric(14,6) not null,
  primary key (cod_mon, cod_liq))

-- Exchange rates by day.
create table GETIPCAM (
  cod_mone char(2) not null,
  fecha datetime not null,
  compra numeric(14,4) not null,
  venta numeric(14,4) not null,
  primary key (cod_mone, fecha))

-- Issuers, instruments and brokers as the exchange knows them.
create table GEEMISOR (
  nemo_emi char(5) not null,
  nom_emi varchar(60) not null,
  primary key (nemo_emi))

create table GEINSTRU (
  nemo_ins char(5) not null,
  nom_ins varchar(60) not null,
  cod_mone char(2) not null,
  ind_tit_cup char(1) null,
  for_puja char(1) null,
  fechas char(1) null,
  primary key (nemo_ins))

create table GEPUESTO (
  nemo_pue char(5) not null,
  nom_pue varchar(60) not null,
  primary key (nemo_pue))

-- Guarantee rows of repurchase operations: one per consecutive cons of an operation,
-- cons 1 being the initial guarantee. nemo_pue/nemo_sucur the seller, pue_com/sucur_com the
-- buyer; mone_liq the settlement currency; for_pago 'P' for term operations, whose margin
-- rows may carry no issue.
create table MSGAROPE (
  num_ope char(10) not null,
  cons smallint not null,
  nemo_pue char(5) not null,
  nemo_sucur char(5) not null,
  pue_com char(5) not null,
  sucur_com char(5) not null,
  nemo_emi char(5) null,
  nemo_ins char(5) null,
  serie char(10) null,
  num_isi char(12) null,
  cod_mone char(2) not null,
  mone_liq char(2) not null,
  perio smallint not null default 0,
  for_pago char(1) null,
  fec_ope datetime not null,
  fec_pla datetime not null,
  fec_ven datetime null,
  fec_int datetime null,
  fec_pro datetime null,
  tasa_facial numeric(9,4) null,
  val_fa numeric(18,2) not null,
  nemo_aval char(5) null,
  rend_reco numeric(9,4) null,
  rend_ofre numeric(9,4) null,
  ope_ant char(10) null,
  dias_ven int null,
  dias_acu int null,
  dias_acu_inicial int null,
  dias_pro int null,
  dias_reco int null,
  val_tran numeric(18,2) not null,
  num_ope_pla char(10) null,
  monto_ope numeric(18,2) not null,
  por_gar numeric(9,4) not null,
  garan_min numeric(9,4) null,
  garan_mar numeric(9,4) null,
  precio_limp numeric(14,6) null,
  valor_garantia_actualizado numeric(18,2) null,
  valor_garantia_requerido numeric(18,2) null,
  valor_transado_actualizado numeric(18,2) null,
  por_descubierto numeric(9,4) null,
  monto_fal numeric(18,2) null,
  primary key (num_ope, cons))

-- Amounts of the day of operations under revaluation.
create table RECONMON (
  num_ope char(10) not null,
  nemo_pue char(5) not null,
  monto_liq_hoy numeric(18,2) null,
  monto_cob_hoy numeric(18,2) null,
  monto_dia1 numeric(18,2) null,
  primary key (num_ope))

-- Transfer instructions of securities contributed to the trust. nem_dep, cuenta (the long
-- number) and num_isi: the custody account the face is pledged from, while the term runs.
create table TRASAPOR (
  num_ope char(10) not null,
  cons smallint not null,
  fecha datetime not null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  serie char(10) not null,
  facial numeric(18,2) not null,
  transado numeric(18,2) not null,
  estado varchar(10) not null,
  observacion varchar(255) null,
  cod_custodio char(5) not null,
  nem_dep char(5) null,
  cuenta char(15) null,
  num_isi varchar(12) null,
  primary key (num_ope, cons))

-- Contributions to the guarantees of a repurchase operation.
create table APORTES (
  NumeroContratoNegociacion char(10) not null,
  Consecutivo int not null,
  TipoAporte varchar(10) not null,
  Isin char(12) not null default '',
  FechaMovimiento datetime null,
  MontoGarantia numeric(18,2) not null,
  Puesto char(5) not null,
  Sucursal char(5) not null,
  primary key (NumeroContratoNegociacion, Consecutivo))
go
create view vista_APORTES as
  select Consecutivo, TipoAporte, Isin, FechaMovimiento, MontoGarantia,
         NumeroContratoNegociacion, Puesto, Sucursal
  from bursatil..APORTES
go
-- Extraordinary and margin contributions with their life cycle in the trust.
create table APORTES_EXTRAORDINARIOS (
  ContratoNegociacionHoy char(10) not null,
  Consecutivo int not null,
  FechaPlazo datetime not null,
  FechaAporte datetime not null,
  Custodio char(5) null,
  Facial numeric(18,2) not null,
  Estado varchar(10) not null,
  Emisor char(5) null,
  Instrumento char(5) null,
  Serie char(10) null,
  Isin char(12) not null default '',
  Cuenta char(15) null,
  OperacionOrigen char(12) null,
  OperacionEntrada char(12) null,
  OperacionSalida char(12) null,
  TipoTitulo varchar(10) null,
  RegistradoPor char(10) null,
  AutorizadoPor char(10) null,
  TraspasoIngreso varchar(12) null,
  TraspasoEgreso varchar(12) null,
  REGISTRO varchar(10) null,
  Confirmacion datetime null,
  Devolucion datetime null,
  CuentaValor char(15) null,
  primary key (ContratoNegociacionHoy, Consecutivo))
go
create view vista_APORTES_EXTRAORDINARIOS as
  select ContratoNegociacionHoy, Consecutivo, FechaPlazo, FechaAporte, Custodio, Facial,
         Estado, Emisor, Instrumento, Serie, Isin, Cuenta, OperacionOrigen, OperacionEntrada,
         OperacionSalida, TipoTitulo, RegistradoPor, AutorizadoPor, TraspasoIngreso,
         TraspasoEgreso, REGISTRO, Confirmacion, Devolucion, CuentaValor
  from bursatil..APORTES_EXTRAORDINARIOS
go
