// Keeps the support library non-empty while it holds headers only.
namespace test_support_anchor {}
