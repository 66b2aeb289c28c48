#pragma once

#include <memory>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

/// A key and a certificate for 127.0.0.1 signed by that key itself, made in memory: a server that no
/// trusted authority vouches for.
class SelfSignedCertificate
{
public:
    SelfSignedCertificate()
    {
        m_key.reset(EVP_EC_gen("P-256"));
        m_cert.reset(X509_new());
        if (!m_key || !m_cert) return;
        X509_set_version(m_cert.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(m_cert.get()), 1);
        X509_gmtime_adj(X509_getm_notBefore(m_cert.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(m_cert.get()), 3600);
        X509_set_pubkey(m_cert.get(), m_key.get());
        X509_NAME* name = X509_get_subject_name(m_cert.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(m_cert.get(), name);
        // The address matches, so only the missing trust can fail the connection.
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, m_cert.get(), m_cert.get(), nullptr, nullptr, 0);
        if (X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1"))
        {
            X509_add_ext(m_cert.get(), san, -1);
            X509_EXTENSION_free(san);
        }
        X509_sign(m_cert.get(), m_key.get(), EVP_sha256());
    }

    X509* Certificate() const { return m_cert.get(); }
    EVP_PKEY* Key() const { return m_key.get(); }

private:
    struct KeyFree
    {
        void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    };
    struct CertFree
    {
        void operator()(X509* cert) const { X509_free(cert); }
    };
    std::unique_ptr<EVP_PKEY, KeyFree> m_key;
    std::unique_ptr<X509, CertFree> m_cert;
};
