-- Tables of the ERP database that Gestão por Indicadores reads (and METAS, which it writes).
-- Portable DDL: loads unchanged into SQLite, PostgreSQL and Firebird. One statement per ";" at the end of a
-- line; names are never quoted, so they are case-insensitive on every server.
-- Index names are unique in the whole database (Firebird requires it). The generator creates the tables first,
-- fills them, and creates the indexes last.

-- ---------------------------------------------------------------------------------------------------------
-- Companies, warehouses, users and goals
-- ---------------------------------------------------------------------------------------------------------

CREATE TABLE CTBEMPR2 (
    E_CO VARCHAR(3) NOT NULL,
    E_NO VARCHAR(40),
    E_PCO VARCHAR(3),
    PRIMARY KEY (E_CO)
);

CREATE TABLE ESTALMOX (
    A_CO VARCHAR(3) NOT NULL,
    A_NO VARCHAR(40),
    PRIMARY KEY (A_CO)
);

CREATE TABLE USUARIOS (
    U_COD VARCHAR(10) NOT NULL,
    U_NOM VARCHAR(40),
    U_SEN VARCHAR(10),
    U_LIB VARCHAR(1),
    PRIMARY KEY (U_COD)
);

-- The goals editor inserts without a column list: keep exactly these four columns in this order.
CREATE TABLE METAS (
    M_EMP VARCHAR(3) NOT NULL,
    M_TIP VARCHAR(11) NOT NULL,
    M_ATUAL NUMERIC(15,4),
    M_FUTURA NUMERIC(15,4),
    PRIMARY KEY (M_EMP, M_TIP)
);

-- ---------------------------------------------------------------------------------------------------------
-- Catalogues
-- ---------------------------------------------------------------------------------------------------------

-- L_ORG at or after 'Estado (' marks an intermunicipal line; L_LIS = 0 lines are the ones in service.
CREATE TABLE RECLINHA (
    L_EMP VARCHAR(3) NOT NULL,
    L_COD VARCHAR(3) NOT NULL,
    L_PRE VARCHAR(10),
    L_DES VARCHAR(60),
    L_LIS INTEGER,
    L_ORG VARCHAR(30),
    PRIMARY KEY (L_EMP, L_COD)
);

CREATE TABLE RECINFRA (
    I_CO VARCHAR(5) NOT NULL,
    I_DE VARCHAR(60),
    PRIMARY KEY (I_CO)
);

CREATE TABLE FOLFUNCI (
    FP_EMP VARCHAR(3) NOT NULL,
    FP_COD VARCHAR(6) NOT NULL,
    FP_NOM VARCHAR(40),
    FP_CON VARCHAR(1),
    FP_FUN VARCHAR(3),
    PRIMARY KEY (FP_EMP, FP_COD)
);

CREATE TABLE FOLFUNCA (
    F_EM VARCHAR(3) NOT NULL,
    F_CO VARCHAR(3) NOT NULL,
    F_DE VARCHAR(40),
    F_GR INTEGER,
    PRIMARY KEY (F_EM, F_CO)
);

CREATE TABLE FOLCCUST (
    C_CO VARCHAR(7) NOT NULL,
    C_DE VARCHAR(40),
    PRIMARY KEY (C_CO)
);

CREATE TABLE MANCARCE (
    A_EM VARCHAR(3) NOT NULL,
    A_CO VARCHAR(3) NOT NULL,
    A_MA VARCHAR(30),
    PRIMARY KEY (A_EM, A_CO)
);

CREATE TABLE MANCHASS (
    C_EM VARCHAR(3) NOT NULL,
    C_CO VARCHAR(3) NOT NULL,
    C_DE VARCHAR(30),
    PRIMARY KEY (C_EM, C_CO)
);

-- C_CFA and C_CMO hold four-digit years as text; C_CON 'A' marks an active vehicle; C_TFO is the kind of
-- service (0 intercity, 1 city, 2 support).
CREATE TABLE MANCARRO (
    C_EMP VARCHAR(3) NOT NULL,
    C_COD VARCHAR(6) NOT NULL,
    C_PLA VARCHAR(8),
    C_LOT VARCHAR(3),
    C_CNU VARCHAR(20),
    C_CFA VARCHAR(4),
    C_CMO VARCHAR(4),
    C_CON VARCHAR(1),
    C_AMA VARCHAR(3),
    C_CMA VARCHAR(3),
    C_MCA VARCHAR(30),
    C_TFO INTEGER,
    PRIMARY KEY (C_EMP, C_COD)
);

CREATE TABLE MANSERVI (
    S_SET VARCHAR(2),
    S_GRU VARCHAR(2),
    S_COD VARCHAR(3) NOT NULL,
    S_DE1 VARCHAR(60),
    S_TIP VARCHAR(1),
    PRIMARY KEY (S_COD)
);

CREATE TABLE MANPANE (
    P_EM VARCHAR(3) NOT NULL,
    P_CO VARCHAR(3) NOT NULL,
    P_DE VARCHAR(60),
    PRIMARY KEY (P_EM, P_CO)
);

-- Payment accounts: codes up to '5000' are revenue, above are expenses; C_RE = '0' accounts are charted.
CREATE TABLE CPGCONTA (
    C_EM VARCHAR(3) NOT NULL,
    C_CO VARCHAR(4) NOT NULL,
    C_DE VARCHAR(60),
    C_RE VARCHAR(1),
    PRIMARY KEY (C_EM, C_CO)
);

-- S_TIP: 0 revenue, 1 deduction, 2 transport-voucher revenue; other types count nowhere.
CREATE TABLE RECSECAO (
    S_COD VARCHAR(2) NOT NULL,
    S_DES VARCHAR(40),
    S_TIP INTEGER,
    PRIMARY KEY (S_COD)
);

CREATE TABLE ESTMATER (
    M_CO VARCHAR(10) NOT NULL,
    M_DE VARCHAR(60),
    M_OR VARCHAR(20),
    PRIMARY KEY (M_CO)
);

CREATE TABLE ESTITEM (
    IE_AL VARCHAR(3) NOT NULL,
    IE_CO VARCHAR(10) NOT NULL,
    IE_SA NUMERIC(15,3),
    IE_SF NUMERIC(15,2),
    PRIMARY KEY (IE_AL, IE_CO)
);

CREATE TABLE PNEMARCA (
    M_CO VARCHAR(3) NOT NULL,
    M_DE VARCHAR(40),
    PRIMARY KEY (M_CO)
);

-- ---------------------------------------------------------------------------------------------------------
-- Traffic: trip sheets, revenue entries, control entries and occurrences
-- ---------------------------------------------------------------------------------------------------------

CREATE TABLE RECTROCA (
    T_EMP VARCHAR(3) NOT NULL,
    T_DAT DATE,
    T_DAF DATE,
    T_NUM INTEGER NOT NULL,
    T_TUR VARCHAR(1),
    T_TUF VARCHAR(3),
    T_LIN VARCHAR(3),
    T_CAR VARCHAR(6),
    T_MOT VARCHAR(6),
    T_COB VARCHAR(6),
    T_PAS INTEGER,
    T_VIA INTEGER,
    T_KM NUMERIC(15,2),
    T_KMI NUMERIC(15,2),
    PRIMARY KEY (T_EMP, T_NUM)
);

-- R_TIP 0 is a fare entry; paying passengers are R_TIP = 0 with R_VLR > 0.
CREATE TABLE RECRECEI (
    R_EMP VARCHAR(3) NOT NULL,
    R_DAA DATE,
    R_DAF DATE,
    R_NUM INTEGER,
    R_LIN VARCHAR(3),
    R_SEC VARCHAR(2),
    R_QTD INTEGER,
    R_TIP INTEGER,
    R_VLR NUMERIC(15,2),
    R_MOT VARCHAR(6),
    R_COB VARCHAR(6)
);

CREATE TABLE CONTROLE (
    C_EMP VARCHAR(3) NOT NULL,
    C_DAT DATE NOT NULL,
    C_LIN VARCHAR(3) NOT NULL,
    C_SEQ INTEGER,
    C_VAL NUMERIC(15,2),
    PRIMARY KEY (C_EMP, C_DAT, C_LIN)
);

CREATE TABLE TRASUPRI (
    S_EMP VARCHAR(3) NOT NULL,
    S_DAT DATE,
    S_SUP INTEGER,
    S_CAR VARCHAR(6),
    S_LIN VARCHAR(3),
    S_MOT VARCHAR(6),
    S_COD VARCHAR(3)
);

-- A_SIT: 0 open, 1 closed; A_CAU: 'S' the company's side was responsible, 'N' it was not.
CREATE TABLE MANACIDE (
    A_EMP VARCHAR(3) NOT NULL,
    A_DAT DATE,
    A_SIT INTEGER,
    A_CAU VARCHAR(1),
    A_HOR VARCHAR(5),
    A_CAR VARCHAR(6),
    A_LOC VARCHAR(60),
    A_MOT VARCHAR(6),
    A_COB VARCHAR(6)
);

-- I_PUN: 0 verbal warning, 1 written warning, 2 suspension, 3 none.
CREATE TABLE RECINFMO (
    I_EMP VARCHAR(3) NOT NULL,
    I_DAT DATE,
    I_FUN VARCHAR(6),
    I_INF VARCHAR(5),
    I_PUN INTEGER
);

CREATE TABLE RECAVARI (
    A_EMP VARCHAR(3) NOT NULL,
    A_DAT DATE,
    A_CAR VARCHAR(6),
    A_LIN VARCHAR(3),
    A_MOT VARCHAR(6),
    A_DES VARCHAR(80)
);

CREATE TABLE RECMULTA (
    M_EMP VARCHAR(3) NOT NULL,
    M_DAT DATE,
    M_HOR VARCHAR(5),
    M_PLA VARCHAR(8),
    M_MOT VARCHAR(6),
    M_DES VARCHAR(80)
);

-- D_SER: 0 double shift, 1 day off worked, 2 other extra service.
CREATE TABLE RECDOBRA (
    D_EMP VARCHAR(3) NOT NULL,
    D_DAT DATE,
    D_SER INTEGER,
    D_VLR NUMERIC(15,2),
    D_FUN VARCHAR(6)
);

-- ---------------------------------------------------------------------------------------------------------
-- Payments
-- ---------------------------------------------------------------------------------------------------------

CREATE TABLE CPGCAIXA (
    M_EMP VARCHAR(3) NOT NULL,
    M_DAT DATE,
    M_CON VARCHAR(4),
    M_VAL NUMERIC(15,2),
    M_BAN VARCHAR(3),
    M_DOC VARCHAR(12),
    M_DES VARCHAR(60)
);

-- ---------------------------------------------------------------------------------------------------------
-- Maintenance: fuel supplies, breakdowns, work orders, tachograph records
-- ---------------------------------------------------------------------------------------------------------

CREATE TABLE MANABAST (
    A_EMP VARCHAR(3) NOT NULL,
    A_DAT DATE,
    A_CAR VARCHAR(6),
    A_HKM NUMERIC(15,2),
    A_ODI NUMERIC(15,2)
);

CREATE TABLE MANOCORR (
    B_EMP VARCHAR(3) NOT NULL,
    B_DAT DATE,
    B_TUR VARCHAR(1),
    B_GUI VARCHAR(8),
    B_VEI VARCHAR(6),
    B_MOT VARCHAR(6),
    B_LOC VARCHAR(60),
    B_DES VARCHAR(80)
);

CREATE TABLE MANMOVIM (
    M_EMP VARCHAR(3) NOT NULL,
    M_DAB DATE,
    M_OSE VARCHAR(8) NOT NULL,
    M_CAR VARCHAR(6),
    M_SER VARCHAR(3),
    M_MOT VARCHAR(6),
    PRIMARY KEY (M_OSE)
);

CREATE TABLE MANSEXEC (
    E_OSE VARCHAR(8) NOT NULL,
    E_SER VARCHAR(3),
    E_DES VARCHAR(60),
    E_HKM NUMERIC(15,2)
);

CREATE TABLE MANTACOG (
    T_EMP VARCHAR(3) NOT NULL,
    T_DAT DATE,
    T_TUR VARCHAR(1),
    T_CAR VARCHAR(6),
    T_MOT VARCHAR(6),
    T_OCO INTEGER
);

-- ---------------------------------------------------------------------------------------------------------
-- Tyres
-- ---------------------------------------------------------------------------------------------------------

-- P_CO: '0' in stock, '1' running, '2' at the retreader, '3' scrapped, '4' sold.
CREATE TABLE PNEPNEU (
    P_EM VARCHAR(3) NOT NULL,
    P_NF VARCHAR(8) NOT NULL,
    P_MA VARCHAR(3),
    P_SE VARCHAR(20),
    P_DA DATE,
    P_TI VARCHAR(2),
    P_KM NUMERIC(15,2),
    P_RO NUMERIC(15,2),
    P_KT NUMERIC(15,2),
    P_CO VARCHAR(1),
    PRIMARY KEY (P_EM, P_NF)
);

CREATE TABLE PNEMOVRE (
    MR_EMP VARCHAR(3) NOT NULL,
    MR_DAT DATE,
    MR_PNE VARCHAR(8),
    MR_DOC VARCHAR(10),
    MR_REC VARCHAR(3),
    MR_TIP VARCHAR(2),
    MR_VAL NUMERIC(15,2),
    MR_KM NUMERIC(15,2),
    MR_RO NUMERIC(15,2)
);

CREATE TABLE PNEMOVCO (
    MC_EMP VARCHAR(3) NOT NULL,
    MC_DAT DATE,
    MC_PNE VARCHAR(8),
    MC_DOC VARCHAR(10),
    MC_REC VARCHAR(3),
    MC_VAL NUMERIC(15,2),
    MC_KM NUMERIC(15,2),
    MC_RO NUMERIC(15,2)
);

-- ---------------------------------------------------------------------------------------------------------
-- Accounting
-- ---------------------------------------------------------------------------------------------------------

CREATE TABLE CTBPARA2 (
    C_COD VARCHAR(3) NOT NULL,
    CTB_NAT1 VARCHAR(30),
    CTB_NAT2 VARCHAR(30),
    CTB_NAT3 VARCHAR(30),
    CTB_NAT4 VARCHAR(30),
    CTB_NAT5 VARCHAR(30),
    CTB_NAT6 VARCHAR(30),
    PRIMARY KEY (C_COD)
);

-- The top-level account of class r has C_CL = r || '.0.00.00.0000'.
CREATE TABLE CTBCONTA (
    C_PC VARCHAR(3) NOT NULL,
    C_CL VARCHAR(20),
    C_CO VARCHAR(4) NOT NULL,
    C_DE VARCHAR(60),
    PRIMARY KEY (C_PC, C_CO)
);

-- Read by position: 0-3 as named, 4-15 the debits of months 1-12, 16-27 the credits of months 1-12.
CREATE TABLE CTBSALD2 (
    S_EMP VARCHAR(3) NOT NULL,
    S_ANO INTEGER NOT NULL,
    S_CON VARCHAR(4) NOT NULL,
    S_SANT NUMERIC(15,2),
    S_DEB01 NUMERIC(15,2),
    S_DEB02 NUMERIC(15,2),
    S_DEB03 NUMERIC(15,2),
    S_DEB04 NUMERIC(15,2),
    S_DEB05 NUMERIC(15,2),
    S_DEB06 NUMERIC(15,2),
    S_DEB07 NUMERIC(15,2),
    S_DEB08 NUMERIC(15,2),
    S_DEB09 NUMERIC(15,2),
    S_DEB10 NUMERIC(15,2),
    S_DEB11 NUMERIC(15,2),
    S_DEB12 NUMERIC(15,2),
    S_CRE01 NUMERIC(15,2),
    S_CRE02 NUMERIC(15,2),
    S_CRE03 NUMERIC(15,2),
    S_CRE04 NUMERIC(15,2),
    S_CRE05 NUMERIC(15,2),
    S_CRE06 NUMERIC(15,2),
    S_CRE07 NUMERIC(15,2),
    S_CRE08 NUMERIC(15,2),
    S_CRE09 NUMERIC(15,2),
    S_CRE10 NUMERIC(15,2),
    S_CRE11 NUMERIC(15,2),
    S_CRE12 NUMERIC(15,2),
    PRIMARY KEY (S_EMP, S_ANO, S_CON)
);

-- L_D_C: 1 debit, 2 credit.
CREATE TABLE CTBLANC2 (
    L_EMP VARCHAR(3) NOT NULL,
    L_ANO INTEGER,
    L_MES INTEGER,
    L_DAT DATE,
    L_CON VARCHAR(4),
    L_HIS VARCHAR(80),
    L_D_C INTEGER,
    L_VAL NUMERIC(15,2)
);

-- ---------------------------------------------------------------------------------------------------------
-- Stock and payroll
-- ---------------------------------------------------------------------------------------------------------

-- M_TIP: '0', '1', '3' entries; '6', '7', '8' exits; M_CAR blank when the exit went to no vehicle.
CREATE TABLE ESTMOVIM (
    M_EMP VARCHAR(3) NOT NULL,
    M_ALM VARCHAR(3),
    M_DAT DATE,
    M_MAT VARCHAR(10),
    M_TIP VARCHAR(1),
    M_QTD NUMERIC(15,3),
    M_VAL NUMERIC(15,2),
    M_DOC VARCHAR(10),
    M_CAR VARCHAR(6)
);

CREATE TABLE FOLMOVIM (
    F_EMP VARCHAR(3) NOT NULL,
    F_ANO VARCHAR(4) NOT NULL,
    F_MES VARCHAR(2) NOT NULL,
    F_CCU VARCHAR(7),
    F_COD VARCHAR(6) NOT NULL,
    F_TPR NUMERIC(15,2),
    F_TDE NUMERIC(15,2),
    F_BIN NUMERIC(15,2),
    F_BIA NUMERIC(15,2),
    PRIMARY KEY (F_EMP, F_ANO, F_MES, F_COD)
);

-- ---------------------------------------------------------------------------------------------------------
-- Indexes for the filters of the indicators' statements (company and date first)
-- ---------------------------------------------------------------------------------------------------------

CREATE INDEX RECLINHA_COD ON RECLINHA (L_COD);
CREATE INDEX MANCARRO_CON_CFA ON MANCARRO (C_EMP, C_CON, C_CFA);
CREATE INDEX MANCARRO_CON_CMO ON MANCARRO (C_EMP, C_CON, C_CMO);
CREATE INDEX MANSERVI_TIP ON MANSERVI (S_TIP);
CREATE INDEX CTBCONTA_CL ON CTBCONTA (C_PC, C_CL);
CREATE INDEX CTBCONTA_CO ON CTBCONTA (C_CO);
-- covering: the passenger and trip sums per period entry, with their line and vehicle conditions, are read from the
-- index alone (a 24-month chart at scale 10: from about 130 ms to 70 ms on SQLite)
CREATE INDEX RECTROCA_EMP_DAT ON RECTROCA (T_EMP, T_DAT, T_LIN, T_CAR, T_PAS, T_VIA);
CREATE INDEX RECTROCA_EMP_DAF ON RECTROCA (T_EMP, T_DAF);
CREATE INDEX RECTROCA_DAT ON RECTROCA (T_DAT);
-- with the sheet number, so that the revenue of one trip sheet (detail grids) is found directly
CREATE INDEX RECRECEI_EMP_DAA ON RECRECEI (R_EMP, R_DAA, R_NUM);
CREATE INDEX RECRECEI_EMP_DAF ON RECRECEI (R_EMP, R_DAF, R_NUM);
-- covering, for the revenue sums per period entry (billing, transport-voucher share): the section comes before the
-- date, so that a month's sum over the sections of one type reads each of their entries once, from the index alone
-- (with the date first, the month's entries of every section were read again for each section of the type)
CREATE INDEX RECRECEI_EMP_SEC_DAF ON RECRECEI (R_EMP, R_SEC, R_DAF, R_LIN, R_VLR);
CREATE INDEX RECRECEI_DAA ON RECRECEI (R_DAA);
CREATE INDEX RECRECEI_LIN_DAA ON RECRECEI (R_LIN, R_DAA);
-- covering, for the passengers of one revenue section and the paying passengers (R_TIP = 0 AND R_VLR > 0): the
-- section or the entry type comes before the date, so that only that section's or type's entries are read
CREATE INDEX RECRECEI_EMP_SEC ON RECRECEI (R_EMP, R_SEC, R_DAA, R_LIN, R_QTD);
CREATE INDEX RECRECEI_EMP_TIP ON RECRECEI (R_EMP, R_TIP, R_DAA, R_LIN, R_VLR, R_QTD);
-- covering, for the control count and amount taken off company 001 per period entry
CREATE INDEX CONTROLE_EMP_DAT ON CONTROLE (C_EMP, C_DAT, C_LIN, C_SEQ, C_VAL);
CREATE INDEX TRASUPRI_EMP_DAT ON TRASUPRI (S_EMP, S_DAT);
CREATE INDEX MANACIDE_EMP_DAT ON MANACIDE (A_EMP, A_DAT);
CREATE INDEX RECINFMO_EMP_DAT ON RECINFMO (I_EMP, I_DAT);
CREATE INDEX RECAVARI_EMP_DAT ON RECAVARI (A_EMP, A_DAT);
CREATE INDEX RECMULTA_EMP_DAT ON RECMULTA (M_EMP, M_DAT);
CREATE INDEX RECDOBRA_EMP_DAT ON RECDOBRA (D_EMP, D_DAT);
CREATE INDEX CPGCAIXA_EMP_DAT ON CPGCAIXA (M_EMP, M_DAT);
CREATE INDEX CPGCAIXA_EMP_CON ON CPGCAIXA (M_EMP, M_CON, M_DAT);
-- covering, for the km-per-litre sums per period entry and the detail's sums per vehicle (in its order)
CREATE INDEX MANABAST_EMP_DAT ON MANABAST (A_EMP, A_DAT, A_CAR, A_HKM, A_ODI);
CREATE INDEX MANOCORR_EMP_DAT ON MANOCORR (B_EMP, B_DAT);
CREATE INDEX MANMOVIM_EMP_DAB ON MANMOVIM (M_EMP, M_DAB);
CREATE INDEX MANSEXEC_OSE ON MANSEXEC (E_OSE);
CREATE INDEX MANTACOG_EMP_DAT ON MANTACOG (T_EMP, T_DAT);
CREATE INDEX PNEPNEU_EMP_DA ON PNEPNEU (P_EM, P_DA);
CREATE INDEX PNEPNEU_EMP_CO ON PNEPNEU (P_EM, P_CO);
CREATE INDEX PNEMOVRE_EMP_DAT ON PNEMOVRE (MR_EMP, MR_DAT);
CREATE INDEX PNEMOVCO_EMP_DAT ON PNEMOVCO (MC_EMP, MC_DAT);
CREATE INDEX CTBLANC2_EMP_MES ON CTBLANC2 (L_EMP, L_ANO, L_MES);
CREATE INDEX ESTMOVIM_EMP_ALM ON ESTMOVIM (M_EMP, M_ALM, M_DAT);
CREATE INDEX ESTMOVIM_EMP_CAR ON ESTMOVIM (M_EMP, M_CAR, M_DAT);
