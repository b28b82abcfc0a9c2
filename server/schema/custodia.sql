use custodia
go
-- International-custody database: foreign custodians, instructions to them, custody
-- positions, direct transfers, annotations, entry lots, local-market sales, the
-- shareholders' financial events and repo in account.

-- Identification types of persons: the mask of the number and its length limits.
-- tipo_persona F natural person, J legal person, FI/FP/FD funds and trusts; nacionalidad L/E.
create table GEN_TIPO_PERSONA (
  tipo char(3) not null,
  descripcion varchar(60) not null,
  formato varchar(23) not null,
  tipo_persona varchar(2) not null,
  nacionalidad char(1) not null,
  usable bit not null default 1,
  largo_minimo smallint not null,
  largo_maximo smallint not null,
  primary key (tipo))

-- Coded values by category: 10 local annotation centre, 21 detail states of repo in account,
-- 22 repo accounts, 34 the approving entity's depositant.
create table INTER_DESCRIPTORES (
  DescriptorEnum varchar(20) not null,
  Category int not null,
  DescriptorId varchar(15) not null,
  Description varchar(100) null,
  primary key (Category, DescriptorId))

-- Working parameters (one row, llave 0).
create table INT_PARAMETRO (
  llave int not null,
  cod_custodio int null,
  num_cuenta varchar(15) null,
  maximo_regional numeric(18,2) null,
  pais_trabajo char(2) null,
  primary key (llave))

-- Foreign custodians; estado 1 active.
create table INT_CUSTODIO (
  cod_custodio int not null,
  nom_custodio varchar(60) not null,
  estado tinyint not null default 1,
  primary key (cod_custodio))

-- Accounts of the depository at each custodian; depositante is the company that uses it.
create table INT_CUENTA_CUSTODIO (
  cod_custodio int not null,
  num_cuenta varchar(15) not null,
  nom_cuenta varchar(60) not null,
  estado tinyint not null default 1,
  depositante char(5) null,
  primary key (cod_custodio, num_cuenta))

-- Counterparties of purchases and sales abroad.
create table INT_CONTRAPARTE (
  contraparte varchar(12) not null,
  nombre varchar(60) not null,
  primary key (contraparte))

-- International banks by their four code parts (country, bank, location, branch).
create table INT_BANCO_INTERNACIONAL (
  cod_pai char(2) not null,
  cod_banco char(4) not null,
  localizacion char(2) not null,
  branch_code char(3) not null,
  nom_banco varchar(60) not null,
  primary key (cod_pai, cod_banco, localizacion, branch_code))

-- Current accounts at international banks and their holders.
create table INT_CUENTA_CORR_INT (
  cod_pai char(2) not null,
  cod_banco char(4) not null,
  localizacion char(2) not null,
  branch_code char(3) not null,
  num_cuenta varchar(34) not null,
  titular varchar(60) not null,
  primary key (cod_pai, cod_banco, localizacion, branch_code, num_cuenta))

-- Beneficiaries of those accounts.
create table INT_BENEFICIARIO (
  cod_pai char(2) not null,
  cod_banco char(4) not null,
  localizacion char(2) not null,
  branch_code char(3) not null,
  num_cuenta varchar(34) not null,
  cod_beneficiario int not null,
  nombre varchar(60) not null,
  primary key (cod_pai, cod_banco, localizacion, branch_code, num_cuenta, cod_beneficiario))

-- Depositants' current accounts at local banks.
create table INT_CUENTA_CORR_LOC (
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  nem_ban char(5) not null,
  num_cuenta_local varchar(20) not null,
  primary key (nem_dep, nem_suc, nem_ban, num_cuenta_local))

-- Instruction codes of each custodian; the last two characters of tipo are the kind
-- (41/4F purchase, 51/5F sale, 10/1C/1R/1D/1F deposit, 90 withdrawal, 9E/9Z exchange).
create table INT_TIPO_INSTRUCCION (
  cod_custodio int not null,
  cod_instruccion char(5) not null,
  descripcion varchar(60) not null,
  tipo varchar(6) not null,
  explicacion varchar(255) null,
  primary key (cod_custodio, cod_instruccion))

-- Instructions to the custodians: the part common to every kind. estado I/A/E/N/C.
create table INT_INSTRUCCION (
  instruccion int not null,
  fecha datetime not null,
  cod_custodio int not null,
  num_cuenta varchar(15) not null,
  contraparte varchar(12) null,
  cod_mon char(2) not null,
  cod_instruccion char(5) not null,
  tiempo_proceso char(1) null,
  instr_custodio int null,
  valor_negociado numeric(18,2) not null default 0,
  tarifa_cli numeric(18,2) not null default 0,
  fecha_est_cierre datetime null,
  asiento int not null default 0,
  incluido char(10) not null,
  autorizado char(10) null,
  procesado char(10) null,
  anulado char(10) null,
  estado char(1) not null default 'I',
  comentario varchar(255) not null default '',
  impresa char(1) not null default 'N',
  fecha_cierre datetime null,
  timestamp timestamp,
  primary key (instruccion))

-- Cash side of deposit, withdrawal and exchange instructions.
create table INT_TRANS_EFECTIVO (
  instruccion int not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  cod_mon_com char(2) null,
  cod_mon_ven char(2) null,
  nem_ban char(5) null,
  num_cuenta_local varchar(20) null,
  cod_pai char(2) null,
  cod_banco char(4) null,
  localizacion char(2) null,
  branch_code char(3) null,
  num_cuenta_banco varchar(34) null,
  cod_beneficiario int null,
  tipo_tran char(1) not null default ' ',
  timestamp timestamp,
  primary key (instruccion))

-- Securities side of purchase and sale instructions.
create table INT_TRANS_VALORES (
  instruccion int not null,
  facial numeric(18,2) null,
  precio numeric(14,4) not null default 0,
  fecha_negociacion datetime null,
  fungible bit not null default 0,
  sfa bit null,
  envio_garantizado bit null,
  prioritario bit null,
  cod_cta char(3) not null default '',
  cod_sub char(3) not null default '',
  timestamp timestamp,
  primary key (instruccion))

-- Depositant and issue of a sale instruction.
create table INT_INTERNAS_VENTAS (
  instruccion int not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  operacion char(12) null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  cod_emi char(10) not null,
  timestamp timestamp,
  primary key (instruccion))

-- Depositant and issue of a purchase instruction.
create table INT_INTERNAS_COMPRAS (
  instruccion int not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  operacion char(12) null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  cod_emi char(10) not null,
  timestamp timestamp,
  primary key (instruccion))

-- Client distribution of a purchase and of a sale.
create table INT_DETALLE_COMPRAS (
  instruccion int not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  facial numeric(18,2) not null,
  operacion char(12) null)

create table INT_DETALLE_VENTAS (
  instruccion int not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  facial numeric(18,2) not null,
  operacion char(12) null)

-- Tickets of the instructions sent to a custodian.
create table INT_INSTRUCCION_ENVIADA (
  cod_custodio int not null,
  instr_custodio int not null,
  tiquete varchar(20) not null,
  fecha datetime null,
  primary key (cod_custodio, instr_custodio))

-- Working rows of the client distribution and of the batch actions on instructions; each
-- working table's usu_fila is the login that wrote the row, stamped by the server.
create table INT_DETALLE_COMPRAS_TMP (
  llave int not null,
  operacion char(12) null,
  cuenta char(3) not null,
  subcuenta char(3) not null,
  saldo numeric(18,2) null,
  monto numeric(18,2) not null,
  usu_fila varchar(30) null)

create table INT_INSTRUCCION_TMP (
  llave int not null,
  instruccion int not null,
  usuario char(10) not null,
  accion char(1) not null,
  tiquete varchar(20) null,
  usu_fila varchar(30) null)

-- Lines imported from Clearstream files, waiting to become instructions (ESTATUS 'I').
create table INT_INST_CLEARSTREAM (
  TIPO varchar(10) not null,
  CUENTA varchar(15) not null,
  CONTRAPARTE varchar(12) not null,
  FECHA_CIERRE datetime null,
  FECHA_NEGOCIACION datetime null,
  ISIN char(12) not null,
  NOMINAL numeric(28,5) not null,
  NEGOCIADO numeric(28,5) not null,
  ESTATUS char(1) not null)

-- International custody positions, one row per operation of a client at a custodian account.
create table INT_CUSTODIA (
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  cod_custodio int not null,
  num_cuenta varchar(15) not null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  cod_emi char(10) not null,
  asiento int null,
  operacion char(12) not null,
  fecha_ingreso datetime not null,
  facial numeric(18,2) not null,
  costo numeric(18,2) not null default 0,
  facial_liquidado numeric(18,2) not null default 0,
  facial_proceso numeric(18,2) not null default 0,
  facial_anotado numeric(18,2) not null default 0,
  timestamp timestamp,
  primary key (nem_dep, nem_suc, cod_cta, cod_sub, cod_custodio, num_cuenta, nem_emi, nem_ins, cod_emi, operacion))

-- Annotation types and the depositants that may use each.
create table INT_TIPO_ANOTACION (
  tipo_anotacion char(3) not null,
  descripcion varchar(60) not null,
  primary key (tipo_anotacion))

create table INT_RELACION_TIPO_DEPOSITANTE (
  tipo_anotacion char(3) not null,
  descripcion varchar(60) null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  primary key (tipo_anotacion, nem_dep, nem_suc))

-- Annotations of securities to outside institutions (estado I included, N annulled) and the
-- operations annotated.
create table INT_ANOTACION (
  anotacion int not null,
  tipo_anotacion char(3) not null,
  fecha datetime not null,
  dep_anota char(5) not null,
  suc_anota char(5) not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  comentario varchar(255) null,
  estado char(1) not null,
  timestamp timestamp,
  primary key (anotacion))

create table INT_ANOTACION_CUSTODIA (
  anotacion int not null,
  operacion char(12) not null,
  cod_custodio int not null,
  num_cuenta varchar(15) not null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  cod_emi char(10) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  monto numeric(18,2) not null,
  devuelto numeric(18,2) not null default 0,
  agregado numeric(18,2) not null default 0,
  timestamp timestamp,
  primary key (anotacion, operacion, cod_custodio, num_cuenta, nem_emi, nem_ins, cod_emi, cod_cta, cod_sub))

-- Movements of annotations: tipo_movimiento D debit, C credit; dep_anota the depositant that
-- made it (the server's own column: whose movement it is, whatever lines it takes).
create table INT_MOVIMIENTO_ANOTACION (
  mov_anotacion int not null,
  tipo_movimiento char(1) not null,
  comentario varchar(255) null,
  fecha datetime not null,
  timestamp timestamp,
  dep_anota char(5) not null default '',
  primary key (mov_anotacion))

-- Entry lots of securities entering international custody; estado_lot I included,
-- A applied (confirmed), N annulled.
create table INT_LOTE (
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  cod_custodio int not null,
  lote int not null,
  fecha datetime not null,
  estado_lot char(1) not null default 'I',
  cod_mon_ori char(2) not null,
  cod_mon_con char(2) not null,
  ultimo_asignado int not null default 0,
  monto numeric(18,2) not null default 0,
  timestamp timestamp,
  primary key (lote))

-- Value groups of a lot.
create table INT_LOTE_VALOR (
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  lote int not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  consecutivo int not null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  nem_tas char(5) null,
  fecha_pago datetime null,
  fecha_vencim datetime null,
  fecha_amortizacion datetime null,
  proximo_pago datetime null,
  periodicidad smallint null,
  perio_amor smallint null,
  tasa numeric(9,4) null,
  num_pagos smallint null,
  denominacion numeric(18,2) null,
  minimo numeric(18,2) null,
  monto_original numeric(18,2) not null,
  monto_convertido numeric(18,2) not null,
  tipo_cambio numeric(14,4) not null default 1,
  tip_cal char(2) null,
  timestamp timestamp,
  primary key (lote, consecutivo))

-- Titles generated for a value group, before and after the lot is confirmed.
create table INT_TMP_TITULO (
  lote int not null,
  consecutivo int not null,
  num_titulo char(12) not null,
  fecha_vencim datetime not null,
  monto numeric(18,2) not null,
  timestamp timestamp,
  amortizacion char(1) not null default 'N',
  primary key (lote, consecutivo, num_titulo))

create table INT_TMP_CUPON (
  lote int not null,
  consecutivo int not null,
  num_titulo char(12) not null,
  num_cupon char(12) not null,
  fecha_inicio datetime not null,
  fecha_vencim datetime not null,
  monto numeric(18,2) not null,
  timestamp timestamp,
  primary key (lote, consecutivo, num_titulo, num_cupon))

create table INT_TITULO (
  lote int not null,
  consecutivo int not null,
  num_titulo char(12) not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  operacion char(12) not null,
  fecha_vencim datetime not null,
  monto numeric(18,2) not null,
  monto_liquidado numeric(18,2) not null default 0,
  monto_proceso numeric(18,2) not null default 0,
  monto_anotado numeric(18,2) not null default 0,
  primary key (lote, consecutivo, num_titulo))

-- Direct transfers between depositants; estado I included, N annulled, A accepted, C closed;
-- origen INT international custody, REG regional, AES shares.
create table INT_TRASPASO_DIRECTO (
  traspaso int not null,
  fecha_inclusion datetime not null,
  fecha_anulacion datetime null,
  fecha_recibo datetime null,
  dep_ent char(5) not null,
  suc_ent char(5) not null,
  dep_rec char(5) not null,
  suc_rec char(5) not null,
  estado char(1) not null,
  origen char(3) not null,
  usuario_incluye char(10) not null,
  usuario_anula char(10) null,
  usuario_recibe char(10) null,
  comentario varchar(255) null,
  bolsa char(1) null,
  timestamp timestamp,
  IdMotivo int null,
  primary key (traspaso))

-- Motives of direct transfers.
create table INT_MOTIVO_TRASPASO (
  IdMotivo int not null,
  descripcion varchar(60) not null,
  primary key (IdMotivo))

-- Operations and titles sent by a direct transfer.
create table INT_DETALLE_TRASPASO_INT (
  traspaso int not null,
  operacion char(12) not null,
  cod_custodio int not null,
  num_cuenta varchar(15) not null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  cod_emi char(10) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  facial numeric(18,2) not null,
  timestamp timestamp,
  primary key (traspaso, operacion, cod_custodio, num_cuenta, nem_emi, nem_ins, cod_emi, cod_cta, cod_sub))

create table INT_DETALLE_TRASPASO_REG (
  traspaso int not null,
  operacion char(12) not null,
  titulo char(12) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  facial numeric(18,2) not null,
  timestamp timestamp,
  primary key (traspaso, operacion, titulo, cod_cta, cod_sub))

-- What the receiving depositant got and how it assigned it to its clients.
create table INT_DETALLE_RECIBO_INT (
  traspaso int not null,
  operacion char(12) not null,
  cod_custodio int not null,
  num_cuenta varchar(15) not null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  cod_emi char(10) not null,
  facial numeric(18,2) not null,
  asignado numeric(18,2) not null default 0,
  timestamp timestamp,
  primary key (traspaso, operacion))

create table INT_CLIENTE_RECIBO_INT (
  traspaso int not null,
  operacion char(12) not null,
  cuenta char(3) not null,
  subcuenta char(3) not null,
  facial numeric(18,2) not null,
  timestamp timestamp,
  primary key (traspaso, operacion, cuenta, subcuenta))

create table INT_DETALLE_RECIBO_REG (
  traspaso int not null,
  operacion char(12) not null,
  tasa numeric(9,4) null,
  nem_tas char(5) null,
  periodicidad smallint null,
  fecha_vencim datetime null,
  fecha_pago datetime null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  cod_custodio int null,
  primary key (traspaso, operacion))

create table INT_TITULO_RECIBO_REG (
  traspaso int not null,
  operacion char(12) not null,
  titulo char(12) not null,
  facial numeric(18,2) not null,
  asignado numeric(18,2) not null default 0,
  timestamp timestamp,
  primary key (traspaso, operacion, titulo))

create table INT_CLIENTE_RECIBO_REG (
  traspaso int not null,
  operacion char(12) not null,
  titulo char(12) not null,
  cuenta char(3) not null,
  subcuenta char(3) not null,
  facial numeric(18,2) not null,
  timestamp timestamp,
  primary key (traspaso, operacion, titulo, cuenta, subcuenta))

-- Local-market operations between depositants (sale venta from nem_dep to pue_com).
-- recompra ' ' normal, H/P repo, V sale after repo; estado P pending, L settled;
-- origen INT/REG/AES/FCE; tipo_operacion H/O/P; aceptado S/N.
create table INT_OPERACION_VENTA (
  venta char(12) not null,
  fecha_venta datetime not null,
  fecha_pacto datetime null,
  fecha_cumplimiento datetime not null,
  fecha_pago datetime null,
  fecha_vencim datetime null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  pue_com char(5) not null,
  suc_com char(5) not null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  cod_emi char(10) null,
  tasa numeric(9,4) not null default 0,
  periodicidad smallint not null default 0,
  facial numeric(18,2) not null,
  asignado numeric(18,2) not null default 0,
  facial_negociado numeric(18,2) not null,
  precio numeric(14,4) not null,
  recompra char(1) not null default ' ',
  estado char(1) not null default 'P',
  origen char(3) not null,
  tipo_operacion char(1) not null,
  aceptado char(1) not null default 'N',
  timestamp timestamp,
  primary key (venta))

-- Assignments of a depositant's operations to third parties (dep_ter, suc_ter); estado I
-- included, A accepted, R rejected by the third party.
create table INT_ASIGNACION_TERCEROS (
  operacion char(12) not null,
  consecutivo int not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  dep_ter char(5) not null,
  suc_ter char(5) not null,
  denominaciones int not null,
  monto numeric(18,2) not null,
  estado char(1) not null default 'I',
  timestamp timestamp,
  primary key (operacion, consecutivo))

-- Working rows of the sale assignment.
create table INT_OFERTA_VENTA_TMP (
  llave int not null,
  operacion char(12) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  cantidad int not null,
  facial numeric(18,2) not null,
  num_ofe int null,
  venta char(12) null,
  custodia char(5) null,
  subcustodia char(5) null,
  usu_fila varchar(30) null)

create table INT_DENOMINACIONES_TMP (
  llave int not null,
  operacion char(12) not null,
  cantidad int not null,
  facial numeric(18,2) not null,
  linea int not null default 1,
  cod_cta char(3) null,
  cod_sub char(3) null,
  custodia char(5) null,
  subcustodia char(5) null,
  exento char(1) null,
  existe char(1) null,
  pue_com char(5) null,
  suc_com char(5) null,
  vendido numeric(18,2) not null default 0,
  anterior char(6) null,
  est_asi char(1) null,
  usu_fila varchar(30) null)

-- Sale offers made from a purchase's client lines, with the amount each commits (the
-- stand-in's own: the offers themselves live outside this database).
create table INT_OFERTA_COMPRA (
  operacion char(12) not null,
  num_ofe int not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  custodia char(5) not null,
  subcustodia char(5) not null,
  comprometido numeric(18,2) not null,
  primary key (operacion, num_ofe))

-- The confirmed relations between a purchase's client lines and the offers they cover.
create table INT_RELACION_OFERTA (
  operacion char(12) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  cantidad int not null,
  facial numeric(18,2) not null,
  num_ofe int not null,
  venta char(12) null,
  custodia char(5) null,
  subcustodia char(5) null)

-- Billing period of the custody fees.
create table INT_FACTURA_PERIODO (
  desde datetime not null,
  hasta datetime not null)

-- Invoices of the custody fees: the heading, and its charges by tipo: 1 fee on an average-balance
-- range (saldo, tarifa in percent, desde/hasta the range, cantidad the block's average balance),
-- 2 authorised instructions (codigo, cantidad, tarifa), 3 other charges, codigo 'D' a debit and
-- anything else a credit, 4 movements (codigo the movement type, cantidad physical and
-- cantidad_macro macro movements at tarifa and tarifa_macro).
create table INT_FACTURA (
  factura int not null,
  nem_dep char(5) not null,
  fecha_factura datetime not null,
  monto numeric(18,2) not null,
  moneda varchar(10) not null,
  nota_debito varchar(12) not null,
  primary key (factura))
go

create table INT_FACTURA_DETALLE (
  factura int not null,
  linea int not null,
  tipo smallint not null,
  cod_custodio varchar(3) not null,
  codigo varchar(3) not null default '',
  moneda varchar(11) not null default '',
  descripcion varchar(40) not null default '',
  saldo numeric(18,2) not null default 0,
  cantidad numeric(18,2) not null default 0,
  cantidad_macro numeric(18,2) not null default 0,
  tarifa numeric(14,5) not null default 0,
  tarifa_macro numeric(14,5) not null default 0,
  desde numeric(18,2) not null default 0,
  hasta numeric(18,2) not null default 0,
  monto numeric(18,2) not null,
  primary key (factura, linea))
go

-- Custody movements and prior deliveries billed to a depositant.
create table INT_FACTURA_MOVIMIENTO (
  operacion char(12) not null,
  titulo varchar(12) not null,
  fecha datetime not null,
  tipo_mov varchar(3) not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  serie varchar(12) not null,
  monto numeric(18,2) not null,
  cuenta varchar(6) not null,
  cupon varchar(6) not null default '',
  origen char(3) not null,
  primary key (operacion, titulo))
go

create table INT_FACTURA_PREVIA (
  operacion char(12) not null,
  fecha datetime not null,
  nem_dep char(5) not null,
  tipo_proceso varchar(3) not null,
  moneda char(2) not null,
  observacion varchar(80) not null,
  monto numeric(18,2) not null,
  primary key (operacion))
go

-- Shareholders' assemblies and their financial events. tipo_suceso SP/CA/DI/AU/DE;
-- estado 01/05/10/15/99; origen AES shares, FCE closed funds.
create table AES_ASAMBLEA_ACCIONISTA (
  asamblea int not null,
  emisor char(5) not null,
  fecha_asamblea datetime not null,
  descripcion varchar(100) null,
  fecha_corte_asamblea datetime null,
  primary key (asamblea))

create table AES_SUCESO_FINANCIERO (
  asamblea int not null,
  suceso int not null,
  tipo_suceso char(2) not null,
  estado char(2) not null,
  origen char(3) not null,
  fecha_registro datetime not null,
  fecha_ejecucion datetime null,
  fecha_corte_suceso datetime null,
  nota varchar(255) null,
  tipo_accion char(1) null,
  primary key (asamblea, suceso))

-- Beneficiaries of a financial event, per holder, account and issue.
create table AES_SUCESO_BENEFICIARIO (
  asamblea int not null,
  suceso int not null,
  num_acc char(10) not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  cod_custodio int not null,
  num_cuenta varchar(15) not null,
  instrumento char(5) not null,
  emision char(10) not null,
  cantidad_ceb numeric(18,2) not null default 0,
  cantidad_cfb numeric(18,2) not null default 0,
  aumento_ceb numeric(18,2) not null default 0,
  aumento_cfb numeric(18,2) not null default 0,
  monto_div_ceb numeric(18,2) not null default 0,
  monto_div_cfb numeric(18,2) not null default 0,
  monto_isr_ceb numeric(18,2) not null default 0,
  monto_isr_cfb numeric(18,2) not null default 0,
  fraccion numeric(18,6) not null default 0,
  monto_fraccion numeric(18,2) not null default 0,
  pago_dividendos char(1) null,
  timestamp timestamp,
  primary key (asamblea, suceso, num_acc, nem_dep, nem_suc, cod_cta, cod_sub, cod_custodio, num_cuenta, instrumento, emision))

-- Repo in account: notice addresses of each entity and the balances of the repo entries.
create table CORREOSREPORTOCUENTA (
  Entidad char(5) not null,
  Correo varchar(255) not null,
  primary key (Entidad))

create table ISINSALDOREPORTOENCUENTA (
  IdSaldo int not null,
  IdReporto int not null,
  primary key (IdReporto))

-- One row a repo account, portfolio and day; the amounts the balances grid shows.
create table SALDOREPORTOCUENTA (
  Id int not null,
  FechaSaldo datetime not null,
  nem_dep char(5) not null,
  cuenta char(15) not null,
  SaldoDisponible numeric(18,2) not null,
  SaldoSobreGiro numeric(18,2) not null default 0,
  nem_suc char(5) null,
  Moneda char(3) null,
  TipoCartera varchar(10) null,
  SaldoValorado numeric(18,2) not null default 0,
  SaldoBloqueado numeric(18,2) not null default 0,
  SaldoPignorado numeric(18,2) not null default 0,
  SaldoPosicionesAbiertas numeric(18,2) not null default 0,
  SaldoRechazado numeric(18,2) not null default 0,
  SaldoPendienteValorado numeric(18,2) not null default 0,
  SaldoMargen numeric(18,2) not null default 0,
  SaldoDevuelto numeric(18,2) not null default 0,
  SaldoVencido numeric(18,2) not null default 0,
  SaldoCumplimiento numeric(18,2) not null default 0,
  PorcDesmejora numeric(9,4) not null default 0,
  PorcMargen numeric(9,4) not null default 0,
  MontoDesmejora numeric(18,2) not null default 0,
  PorcCumplimiento numeric(9,4) not null default 0,
  primary key (Id, FechaSaldo))

-- A depositant's balances of a day are read from here, whatever the number of other balances;
-- the approving entity reads the whole day.
create index saldo_depositante_dia on SALDOREPORTOCUENTA (nem_dep, FechaSaldo)
create index saldo_dia on SALDOREPORTOCUENTA (FechaSaldo)

-- Repo entries: a contribution of one issue from a custody account to a repo account, with what
-- of it is pending, rejected, settled, returned and expired; the issue's state is its ISIN's
-- (ISINESREPORTOCUENTA.VencimientoProx).
create table REPORTOSCUENTA (
  IdReporto int not null,
  FechaRegistro datetime not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  cuenta char(15) not null,
  PuestoRepresentante char(5) null,
  dep_destino char(5) not null,
  suc_destino char(5) not null,
  cuenta_destino char(15) not null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  serie char(10) not null,
  isin char(12) not null,
  cenac varchar(10) not null,
  MonedaIsin char(2) not null,
  MonedaValoracion char(3) not null,
  MontoTraspasado numeric(18,2) not null default 0,
  MontoPendiente numeric(18,2) not null default 0,
  MontoRechazado numeric(18,2) not null default 0,
  MontoLiquidado numeric(18,2) not null default 0,
  MontoDevuelto numeric(18,2) not null default 0,
  MontoVencido numeric(18,2) not null default 0,
  FechaVencimiento datetime null,
  PrecioSucio numeric(18,8) not null default 0,
  PorcMargen numeric(9,4) not null default 0,
  PorcCumplimiento numeric(9,4) not null default 0,
  TipoCartera varchar(10) not null,
  EsEfectivo bit not null default 0,
  primary key (IdReporto))

-- The moves of a repo entry; Estado is the DescriptorEnum of Category 21.
create table DETREPORTOSCUENTA (
  IdDetalle int not null,
  IdReporto int not null,
  FechaRegistro datetime not null,
  OperSalida char(12) null,
  FechaOperSalida datetime null,
  OperEntrada char(12) null,
  FechaOperEntrada datetime null,
  Depositaria char(5) null,
  CuentaDepositaria char(15) null,
  Titulo char(12) null,
  Consecutivo int null,
  MontoTraspasado numeric(18,2) not null default 0,
  MontoLiquidado numeric(18,2) not null default 0,
  MontoDevuelto numeric(18,2) not null default 0,
  MontoPendiente numeric(18,2) not null default 0,
  MontoRechazado numeric(18,2) not null default 0,
  MontoVencido numeric(18,2) not null default 0,
  Estado varchar(20) not null,
  UsuarioIncluye varchar(30) null,
  UsuarioConfirma varchar(30) null,
  UsuarioDevolucion varchar(30) null,
  UsuarioConfDevolucion varchar(30) null,
  FechaConfirmacion datetime null,
  FechaDevolucion datetime null,
  IdTraspaso varchar(20) null,
  IdDevolucion varchar(20) null,
  primary key (IdDetalle))

-- Issues admitted for repo in account, for contributions (admite_tra) and returns (admite_dev);
-- cod_mon the instrument's currency, moneda_val the valuation currency (marbo..CEMONEDA).
-- VencimientoProx, the issue's state for every entry of it: 0 nothing, 1 an open position
-- matures soon, 2 the issue needs attention.
create table ISINESREPORTOCUENTA (
  isin char(12) not null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  serie char(10) not null,
  cenac varchar(10) not null,
  origen varchar(10) not null,
  cod_mon char(2) not null,
  moneda_val char(2) not null,
  TipoCartera varchar(10) not null,
  admite_tra bit not null default 1,
  admite_dev bit not null default 1,
  estado char(1) not null default 'A',
  VencimientoProx int not null default 0,
  primary key (isin))

-- Margin and compliance percentages of each portfolio type.
create table CARTERASREPORTOCUENTA (
  TipoCartera varchar(10) not null,
  PorcMargen numeric(9,4) not null,
  PorcCumplimiento numeric(9,4) not null,
  primary key (TipoCartera))

-- Balance types of the movements (two-letter code).
create table TIPOSSALDOREPORTOCUENTA (
  Codigo char(2) not null,
  Descripcion varchar(40) not null,
  primary key (Codigo))

-- Movements of a repo-account balance.
create table MOVSALDOREPORTOCUENTA (
  IdMovimiento int not null,
  IdSaldo int not null,
  FechaMov datetime not null,
  IsinCartera varchar(20) not null,
  cuenta char(15) not null,
  TipoSaldo char(2) not null,
  Debito numeric(18,2) not null default 0,
  Credito numeric(18,2) not null default 0,
  Descripcion varchar(60) null,
  Precio numeric(18,8) not null default 0,
  PorcGarantia numeric(9,4) not null default 0,
  NumeroContrato char(11) null,
  Usuario varchar(30) null,
  primary key (IdMovimiento))

-- The queue of e-mail notices, sent by something outside the system.
create table CORREOSPENDIENTES (
  IdCorreo int not null,
  FechaRegistro datetime not null,
  CorreoPara varchar(255) not null,
  CorreoCopia varchar(255) null,
  CorreoCopiaOculta varchar(255) null,
  TemaCorreo varchar(255) null,
  CuerpoCorreo varchar(4000) null,
  Enviado bit not null default 0,
  primary key (IdCorreo))

-- OC entries waiting to be registered: Tipo 'AV' securities contributed, 'DV' securities
-- returned, 'AE' cash contributed, 'DE' cash returned; Registrado once the OC is loaded.
create table OCREPORTOCUENTA (
  IdOC int not null,
  Entidad char(5) not null,
  Tipo char(2) not null,
  CodigoOC varchar(20) not null,
  Categoria varchar(20) not null,
  cuenta char(15) not null,
  isin char(12) null,
  cenac varchar(10) null,
  Monto numeric(18,2) not null,
  FechaRegistro datetime not null,
  FechaLiquidacion datetime null,
  Contrato char(11) null,
  NemoCustodio char(5) null,
  MonedaValoracion char(3) null,
  MonedaInstrumento char(3) null,
  Registrado bit not null default 0,
  primary key (IdOC))

-- Open repo contracts of a depositant; Estado 1 open, 2 in settlement; Renovar 1 flagged.
create table CONTRATOSREPORTOCUENTA (
  Contrato char(11) not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  Renovar int not null default 0,
  isin char(12) not null,
  Moneda char(3) not null,
  cuenta char(15) not null,
  Monto numeric(18,2) not null,
  FechaLiquidacion datetime not null,
  Estado int not null,
  primary key (Contrato))
go
-- What a balance lacks shows as its overdraft, what it has as available: available less overdraft is
-- x of the availability rule, whose balances keep x itself as SaldoDisponible.
create view vwSaldoReportosCuenta as
  select Id, FechaSaldo, nem_dep, cuenta,
         case when SaldoDisponible < 0 then convert(numeric(18,2), 0) else SaldoDisponible end as SaldoDisponible,
         SaldoSobreGiro
  from custodia..SALDOREPORTOCUENTA
go
-- Guarantor account of each repurchase operation in the trust.
create table INFORMATION_WARRANTY (
  NumeroContratoHoy char(10) not null,
  Posicion varchar(10) not null,
  Cuenta char(15) not null,
  primary key (NumeroContratoHoy, Posicion))
go
create view vwInformation_warranty as
  select NumeroContratoHoy, Posicion, Cuenta from custodia..INFORMATION_WARRANTY
go
-- The lending screens read the standardised issues without naming a database, that is from
-- the working database custodia.
create view MEMISION as
  select nemo_emi, nemo_ins, serie, num_isi, est_emi, ind_pre, tasa, fec_ven, fec_int, fec_pag, moneda,
         premio, perio, multiplos, cenac
  from estandar..MEMISION
go
-- The delivery screens look issuers and depositants up without naming a database as well.
create view CEMISORE as
  select nem_emi, nom_emi, estado from marbo..CEMISORE
go
create view CEDEPOSI as
  select nem_dep, nem_suc, nom_dep, nom_suc, tip_dep, entidad, estado from marbo..CEDEPOSI
go
-- The distribution of a local-market purchase among the buyer's client accounts, one row per
-- line: titles of one denomination for one account, custody and sub-custody; a line of another
-- depositant (dep_rec, suc_rec) passes that part to it; vendido is the part committed to sale
-- offers; cuenta_anterior the account the line had before it was last changed.
create table INT_DISTRIBUCION_COMPRA (
  venta char(12) not null,
  con_ope int not null,
  titulos int not null,
  denominacion numeric(18,2) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  custodia char(5) null,
  subcustodia char(5) null,
  existe char(1) not null default 'N',
  exento char(1) not null default 'N',
  dep_rec char(5) not null,
  suc_rec char(5) not null,
  vendido numeric(18,2) not null default 0,
  cuenta_anterior char(6) null,
  estado char(1) not null default 'P',
  primary key (venta, con_ope))
go
-- The smallest denomination of an instrument a purchase may be distributed in.
create table INT_MINIMO_INSTRUMENTO (
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  minimo numeric(18,2) not null,
  primary key (nem_emi, nem_ins))
go
-- Purchases whose assignment schedule has closed: they are only shown.
create table INT_COMPRA_FUERA_HORARIO (
  venta char(12) not null,
  primary key (venta))
-- The stand-in's own record of annotated titles and coupons (the annotated amount of each under
-- an annotation) and of the lines of a movement of annotations, one table per kind of holding.
create table INT_ANOTACION_TITULO (
  anotacion int not null,
  operacion char(12) not null,
  titulo char(12) not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  monto numeric(18,2) not null,
  primary key (anotacion, operacion, titulo, cod_cta, cod_sub))

create table INT_ANOTACION_CUPON (
  anotacion int not null,
  operacion char(12) not null,
  titulo char(12) not null,
  cupon char(12) not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  monto numeric(18,2) not null,
  primary key (anotacion, operacion, titulo, cupon, cod_cta, cod_sub))

create table INT_MOV_ANOTACION_CUSTODIA (
  mov_anotacion int not null,
  anotacion int not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  operacion char(12) not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  cod_custodio int not null,
  num_cuenta varchar(15) not null,
  cod_emi char(10) not null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  monto numeric(18,2) not null,
  primary key (mov_anotacion, anotacion, operacion, cod_cta, cod_sub, cod_custodio, num_cuenta, cod_emi, nem_emi, nem_ins))

create table INT_MOV_ANOTACION_TITULO (
  mov_anotacion int not null,
  anotacion int not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  operacion char(12) not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  titulo char(12) not null,
  monto numeric(18,2) not null,
  primary key (mov_anotacion, anotacion, operacion, cod_cta, cod_sub, titulo))

create table INT_MOV_ANOTACION_CUPON (
  mov_anotacion int not null,
  anotacion int not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  operacion char(12) not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  titulo char(12) not null,
  cupon char(12) not null,
  monto numeric(18,2) not null,
  primary key (mov_anotacion, anotacion, operacion, cod_cta, cod_sub, titulo, cupon))
go
-- The stand-in's own record of a sale's assignment conditions: the exchange rate of a regional
-- sale, its premium and whether its assignment schedule has closed (fuera_horario S).
create table INT_VENTA_CONDICION (
  venta char(12) not null,
  tipo_cambio numeric(9,4) not null default 1,
  premio numeric(18,2) not null default 0,
  fuera_horario char(1) not null default 'N',
  primary key (venta))
-- Lines of the original operations that may cover sales: one title, or a still pending operation
-- of the client (num_titulo PENDIENTE); titulos is how many titles the line holds.
create table INT_LINEA_ORIGINAL (
  operacion char(12) not null,
  con_ope int not null,
  num_titulo char(12) not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  monto numeric(18,2) not null,
  titulos int not null,
  primary key (operacion, con_ope))
-- What covers each sale: a line of an original operation (con_ope) or a client's position
-- (con_ope 0); conversion is the amount in the sale's terms.
create table INT_ASIGNACION_VENTA (
  venta char(12) not null,
  operacion char(12) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  con_ope int not null,
  cod_custodio int null,
  num_cuenta varchar(15) null,
  nem_emi char(5) null,
  nem_ins char(5) null,
  cod_emi char(10) null,
  monto numeric(18,2) not null,
  titulos int not null default 0,
  conversion numeric(18,2) not null,
  usuario char(10) null,
  primary key (venta, operacion, cod_cta, cod_sub, con_ope))
-- Repurchases "a hoy" whose position a depositant may sell, their clients, and the position sales
-- registered against them.
create table INT_RECOMPRA_POSICION (
  operacion char(12) not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  facial numeric(18,2) not null,
  transado_plazo numeric(18,2) not null,
  primary key (operacion))
create table INT_CLIENTE_RECOMPRA (
  operacion char(12) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  facial numeric(18,2) not null,
  transado numeric(18,2) not null,
  primary key (operacion, cod_cta, cod_sub))
create table INT_VENTA_POSICION (
  venta_pos char(12) not null,
  operacion char(12) not null,
  facial numeric(18,2) not null,
  usuario char(10) null,
  primary key (venta_pos))
-- Maturities distributed to the holders (estado D) and reversed (R); impedimento, when set, is
-- why the reversal is refused.
create table INT_VENCIMIENTO_DISTRIBUIDO (
  num_isi char(12) not null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  fecha_vencim datetime not null,
  fecha_pago datetime not null,
  interes numeric(18,2) not null,
  amortizacion numeric(18,2) not null,
  cargo numeric(18,2) not null,
  neto numeric(18,2) not null,
  estado char(1) not null default 'D',
  impedimento varchar(100) null,
  primary key (num_isi, fecha_vencim))
go

-- Issues annotated in the depository's international custody, with what was authorised and
-- amortised of each; estado 'A' active, 'V' expired. What is placed comes from INT_CUSTODIA.
create table INT_EMISION_ANOTADA (
  num_isi char(12) not null,
  nem_emi char(5) not null,
  moneda char(2) not null,
  monto_autorizado numeric(18,2) not null,
  monto_amortizado numeric(18,2) not null default 0,
  estado char(1) not null default 'A',
  primary key (num_isi))
go

-- Movements of securities in international custody: tip_mov '01' entry, '02' exit, '03'
-- transfer between accounts; fecha null for a movement not yet dated; estado the account state
-- of the receiver's file; parte the part number, cod_operacion its operation code.
create table INT_MOVIMIENTO_CUSTODIA (
  id int not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  cod_custodio int not null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  cod_emi char(10) not null,
  operacion char(12) not null,
  venta char(12) null,
  fecha datetime null,
  tip_mov char(2) not null,
  facial numeric(18,2) not null,
  doc_salida varchar(12) null,
  lugar char(5) not null default 'CLEAR',
  parte int not null default 1,
  cod_operacion int not null,
  id_operacion varchar(20) null,
  estado char(2) not null default '01',
  primary key (id))
go

-- Open tripartite repo positions held in the trust at a date: lado 'C' the depositant buys at
-- term, 'V' it sells at term; transado_hoy and transado_plazo the traded value today and at term.
create table INT_POSICION_ABIERTA (
  contrato varchar(12) not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  num_isi char(12) not null,
  lado char(1) not null,
  facial numeric(18,2) not null,
  nominal numeric(18,2) not null,
  transado_hoy numeric(18,2) not null,
  transado_plazo numeric(18,2) not null,
  fecha_inicio datetime not null,
  fecha_liquidacion datetime not null,
  primary key (contrato))
go
-- Stand-in for the operator's central registry of persons and securities accounts, which the
-- custody program reaches only through sp_Consulta_NombrePersonas and sp_MantenimientoCuentas.
-- tip_per is the two-digit type the account screen sends ("01"); the registry keys a natural
-- person (type 01) by the identification without its first digit, as the screen asks for it.
create table REGISTRO_PERSONAS (
  tip_per char(2) not null,
  cedula varchar(23) not null,
  nombre varchar(300) not null,
  primary key (tip_per, cedula))
-- Accounts as the registry holds them: the 14-character base, its digit and the last action
-- received (A active, B inactive; null for an account registered without a state).
create table REGISTRO_CUENTAS (
  cuenta char(14) not null,
  digito char(1) not null,
  tip_per char(3) null,
  cedula varchar(23) null,
  nombre varchar(300) null,
  custodio char(3) null,
  accion char(1) null,
  exento char(1) null,
  extranjero char(1) null,
  domiciliado char(1) null,
  usuario char(10) null,
  fec_mod datetime null,
  primary key (cuenta))
-- The registry's one switch: cerrado 1 while it takes no calls.
create table REGISTRO_ESTADO (
  cerrado bit not null default 0)
go
-- The stand-in's holdings model of the registry books: each holder's movements per issue
-- (tipo 1 to 14 as claTipoRegistroMovAcc; cantidad signed, changing what the holder holds;
-- anotada and recompra the changes of its annotated and repurchase parts; bolsa 'S' bought on
-- the exchange) and the figures of each issue. A balance at a date is the sum up to it.
create table ACC_MOVIMIENTO (
  movimiento int not null,
  num_acc char(10) not null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  cod_emi char(10) not null,
  fecha datetime not null,
  hora char(5) not null,
  tipo smallint not null,
  pue_ven char(5) null,
  pue_com char(5) null,
  documento char(12) null,
  cantidad numeric(18,0) not null,
  anotada numeric(18,0) not null default 0,
  recompra numeric(18,0) not null default 0,
  bolsa char(1) not null default 'N',
  precio numeric(18,6) not null default 0,
  primary key (movimiento))
-- An issuer's moves of a holder: whether the holder is in its book of shares (the rules of the
-- books, on every write of the register).
create index movimientos_del_tenedor on ACC_MOVIMIENTO (num_acc, nem_emi)
go
create table ACC_EMISION (
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  cod_emi char(10) not null,
  emitidas numeric(18,0) not null,
  no_desmaterializadas numeric(18,0) not null default 0,
  valor_nominal numeric(18,6) not null default 0,
  primary key (nem_emi, nem_ins, cod_emi))
go

-- International payments due: one row per operation and payment date, with the amounts the
-- custodian pays, its text and, once paid, the confirmation; repurchases are marked, and so are
-- the payments of the coming weeks only projected (the projection reads those, the daily
-- maturities the others).
create table INT_VENCIMIENTO_PAGO (
  operacion char(12) not null,
  fecha_pago datetime not null,
  moneda char(2) not null,
  num_isi char(12) not null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  cod_custodio int not null,
  tasa numeric(9,4) not null default 0,
  interes numeric(18,2) not null default 0,
  amortizacion numeric(18,2) not null default 0,
  cargo_servicio numeric(18,2) not null default 0,
  texto varchar(100) not null default '',
  tipo_pago char(4) not null default '',
  tipo_cambio numeric(18,8) not null default 1,
  monto_total numeric(18,2) not null default 0,
  confirmado char(1) not null default 'N',
  recompra char(1) not null default 'N',
  proyectado char(1) not null default 'N',
  primary key (operacion, fecha_pago))
go

-- The stand-in's own: the factor and the market value of an event paid in securities.
create table AES_SUCESO_VALOR (
  asamblea int not null,
  suceso int not null,
  factor numeric(18,12) not null,
  valor_mercado numeric(18,6) not null default 0,
  primary key (asamblea, suceso))
go
